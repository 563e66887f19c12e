#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/ObjectManager.h"

namespace host {

enum class Verb {
    Summary,
    Dump,
    EnumerateInstances,
    EnumerateNames,
    GetInstance,
    Associators,
    AssociatorNames,
    References,
    ReferenceNames,
    CallMethod,
    Watch,
    Replay,
};

/// What the user asked for.
struct Command {
    Verb verb = Verb::Summary;
    std::string server;
    bool json = false;
    std::string subject;  ///< a class or a path
    Filters filters;
    std::string method;
    std::vector<std::string> arguments;
    std::optional<double> interval;
    std::vector<std::string> files;
    bool dump = false;
};

/// The command; or the exit status, when help or a complaint about the usage has been printed instead.
std::variant<Command, int> readCommandLine(int count, const char* const* words);

}  // namespace host
