#pragma once

#include <filesystem>
#include <functional>

#include "CommandLine.h"
#include "Output.h"
#include "host/ObjectManager.h"
#include "host/ScopedVariable.h"

namespace host {

/// Carries out one command on an object manager of its own.
class Client {
public:
    /// The prefix is the folder of the installation. Throws for a bad server description.
    Client(const Command& command, const std::filesystem::path& prefix, Output& output);

    /// False when a step failed; each failure has been printed.
    bool run();

private:
    void carryOut();
    void attempt(const std::function<void()>& step);
    void warnOfMissingLibraries() const;
    void pass();
    void summarise();
    void dump();
    void watch();
    void replay();
    void print(const std::vector<Instance>& instances);
    void print(const std::vector<Path>& paths);

    const Command& _command;
    Output& _output;
    ScopedVariable _server;
    ObjectManager _manager;
    bool _failed = false;
};

}  // namespace host
