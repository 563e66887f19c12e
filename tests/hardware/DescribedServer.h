/*
 * Points the description and the journal at temporary files for the length of one test, through
 * environment variables that are set before its body runs.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "description/Description.h"

namespace ZOK {

/// Gives a test a server description and a journal of its own.
class DescribedServer : public testing::Test {
protected:
    DescribedServer() {
        setenv("ZOK_SERVER", file.c_str(), 1);
        setenv("ZOK_JOURNAL", _journal.c_str(), 1);
    }

    // The variables go first, so that refresh() drops this test's description before its files are
    // removed.
    ~DescribedServer() override {
        unsetenv("ZOK_SERVER");
        unsetenv("ZOK_JOURNAL");
        description::refresh();
        std::filesystem::remove(file);
        std::filesystem::remove(_journal);
    }

    void write(const std::string& text) const { std::ofstream(file) << text; }

    void describe(const std::string& text) const {
        write(text);
        description::refresh();
    }

    std::vector<std::string> journalLines() const {
        std::vector<std::string> lines;
        std::ifstream stream(_journal);
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The process id keeps test processes that run side by side apart. It must stay declared
    // before _journal, which is built from it.
    const std::string file = testing::TempDir() + "zok-hardware-" + std::to_string(getpid()) + ".json";

private:
    const std::string _journal = file + ".journal";
};

}  // namespace ZOK
