/*
 * Reads the command line, runs the command and turns the outcome into an exit status.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "Client.h"
#include "CommandLine.h"
#include "Output.h"

namespace {

bool run(const host::Command& command, host::Output& output) {
    try {
        // The prefix lies two steps above the executable: /opt/zok/bin/zokhost gives /opt/zok.
        // This stays inside the try because read_symlink throws when it fails.
        const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
        return host::Client(command, prefix, output).run();
    } catch (const std::exception& error) {
        output.error(error);
        return false;
    }
}

}  // namespace

int main(int count, char** words) {
    const auto request = host::readCommandLine(count, words);
    const auto* command = std::get_if<host::Command>(&request);
    if (command == nullptr) {
        return *std::get_if<int>(&request);
    }
    const auto output = command->json ? host::makeJsonOutput() : host::makeTextOutput();
    const bool succeeded = run(*command, *output);
    // Buffered text may fail to be written only here, so a full disk makes even a successful run
    // end in failure.
    if (!std::cout.flush()) {
        std::cerr << "zokhost: the output could not be written\n";
        return EXIT_FAILURE;
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
