#include "CommandLine.h"

#include <cmath>

#include <CLI/CLI.hpp>

namespace host {
namespace {

constexpr int wrongUsage = 2;
constexpr double shortestInterval = 0.001;
constexpr double longestInterval = 1e6;

/// CLI::Range lets NaN through, since it compares false with both bounds.
std::string complaintIfNotFinite(std::string& text) {
    double number = 0;
    return CLI::detail::lexical_cast(text, number) && std::isfinite(number)
               ? ""
               : "Value " + text + " is not a finite number";
}

class Grammar {
public:
    Grammar() {
        _app.add_option("--server", _command.server, "The server description (default: servers/rack.json)")
            ->type_name("FILE")
            ->envname("ZOK_SERVER");
        _app.add_flag("--json", _command.json, "Print one JSON object a line");
        _app.require_subcommand(0, 1)->fallthrough();

        verb(Verb::Dump, "dump", "One worker pass, then every instance");
        addRequests();
        addMonitoring();

        _app.footer(
            "With no verb: one worker pass, then each class with its number of instances.\n"
            "A PATH reads root/cvq:Class.Key=\"value\",... as the verbs print it; put it in single quotes.");
    }

    std::variant<Command, int> parse(int count, const char* const* words) {
        try {
            _app.parse(count, words);
            return _command;
        } catch (const CLI::ParseError& error) {
            return _app.exit(error) == 0 ? 0 : wrongUsage;
        }
    }

private:
    CLI::App* verb(Verb which, const char* name, const char* summary) {
        return _app.add_subcommand(name, summary)->group("Verbs")->callback([this, which] { _command.verb = which; });
    }

    CLI::App* onClass(CLI::App* request) {
        request->add_option("CLASS", _command.subject, "A class name, with or without \"namespace:\"")->required();
        return request;
    }

    CLI::App* onPath(CLI::App* request) {
        request->add_option("PATH", _command.subject, "The path of an instance")->required();
        return request;
    }

    CLI::App* withReferenceFilters(CLI::App* request) {
        request->add_option("--result-class", _command.filters.resultClass, "Only results of this class");
        request->add_option("--role", _command.filters.role, "Only where PATH has this role");
        return onPath(request);
    }

    void withAssociatorFilters(CLI::App* request) {
        request->add_option("--assoc-class", _command.filters.associationClass, "Only by associations of this class");
        withReferenceFilters(request)->add_option("--result-role", _command.filters.resultRole,
                                                  "Only results that have this role");
    }

    void addRequests() {
        onClass(verb(Verb::EnumerateInstances, "ei", "Enumerate the instances of a class"));
        onClass(verb(Verb::EnumerateNames, "ein", "Enumerate their names"));
        onPath(verb(Verb::GetInstance, "gi", "Get one instance"));
        withAssociatorFilters(verb(Verb::Associators, "ai", "The instances associated with one"));
        withAssociatorFilters(verb(Verb::AssociatorNames, "ain", "Their names"));
        withReferenceFilters(verb(Verb::References, "ri", "The associations that refer to an instance"));
        withReferenceFilters(verb(Verb::ReferenceNames, "rin", "Their names"));

        CLI::App* call = onPath(verb(Verb::CallMethod, "cm", "Call a method"));
        call->add_option("METHOD", _command.method, "The method's name")->required();
        call->add_option("ARGUMENT", _command.arguments, "NAME:TYPE=VALUE, such as Duration:uint32=30");
    }

    void addMonitoring() {
        verb(Verb::Watch, "watch", "Run worker passes and print indications and traps, until Ctrl-C")
            ->add_option("--interval", _command.interval, "Seconds between passes, in place of what providers ask for")
            ->check(CLI::Validator(complaintIfNotFinite, ""))
            ->check(CLI::Range(shortestInterval, longestInterval));

        CLI::App* replay =
            verb(Verb::Replay, "replay", "Change the hardware file by file; print indications and traps");
        replay->add_option("FILE", _command.files, "Server descriptions, each followed by one pass")->required();
        replay->add_flag("--dump", _command.dump, "Print every instance at the end");
    }

    Command _command;
    CLI::App _app{"Loads the CIM providers on a described server, and asks them as a client would.", "zokhost"};
};

}  // namespace

std::variant<Command, int> readCommandLine(int count, const char* const* words) {
    return Grammar().parse(count, words);
}

}  // namespace host
