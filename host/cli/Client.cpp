#include "Client.h"

#include <iostream>

#include "Schedule.h"
#include "description/Description.h"
#include "host/Text.h"

namespace host {
namespace {

/// The platform would only log a bad description and go on without it, so it is read here first.
std::string validated(const std::string& file) {
    ZOK::description::load(file);
    return file;
}

std::string serverOf(const Command& command, const std::filesystem::path& prefix) {
    return command.server.empty() ? (prefix / "share/zok/servers/rack.json").string() : command.server;
}

Listener listenerFor(Verb verb, Output& output) {
    if (verb != Verb::Watch && verb != Verb::Replay) {
        return {};
    }
    return {
        .onIndication =
            [&output](const Instance& indication) {
                output.indication(indication);
                std::cout.flush();
            },
        .onTrap =
            [&output](const Trap& trap) {
                output.trap(trap);
                std::cout.flush();
            },
    };
}

Properties parseArguments(const std::vector<std::string>& texts) {
    Properties arguments;
    for (const std::string_view text : texts) {
        const std::size_t equals = text.find('=');
        const std::size_t colon = text.substr(0, equals).find(':');
        if (equals == std::string_view::npos || colon == std::string_view::npos || colon == 0) {
            throw Error(CMPI_RC_ERR_INVALID_PARAMETER, inQuotes(text) + " is not NAME:TYPE=VALUE");
        }
        const std::string_view type = text.substr(colon + 1, equals - colon - 1);
        set(arguments, text.substr(0, colon), parseValue(type, text.substr(equals + 1)));
    }
    return arguments;
}

}  // namespace

Client::Client(const Command& command, const std::filesystem::path& prefix, Output& output)
    : _command(command),
      _output(output),
      _server("ZOK_SERVER", validated(serverOf(command, prefix))),
      _manager({.prefix = prefix, .listener = listenerFor(command.verb, output)}) {}

bool Client::run() {
    attempt([this] { carryOut(); });
    attempt([this] { _manager.shutdown(); });
    return !_failed;
}

void Client::carryOut() {
    const std::string& subject = _command.subject;
    const KnownClass known = [this](std::string_view name) { return _manager.registration().knows(name); };
    if (subject.empty()) {
        warnOfMissingLibraries();
    }
    switch (_command.verb) {
    case Verb::Summary:
        pass();
        return summarise();
    case Verb::Dump:
        pass();
        return dump();
    case Verb::EnumerateInstances:
        return print(_manager.instances(subject));
    case Verb::EnumerateNames:
        return print(_manager.names(subject));
    case Verb::GetInstance:
        return _output.instance(_manager.get(parsePath(subject, known)));
    case Verb::Associators:
        return print(_manager.associators(parsePath(subject, known), _command.filters));
    case Verb::AssociatorNames:
        return print(_manager.associatorNames(parsePath(subject, known), _command.filters));
    case Verb::References:
        return print(_manager.references(parsePath(subject, known), _command.filters));
    case Verb::ReferenceNames:
        return print(_manager.referenceNames(parsePath(subject, known), _command.filters));
    case Verb::CallMethod:
        return _output.methodResult(
            _manager.invoke(parsePath(subject, known), _command.method, parseArguments(_command.arguments)));
    case Verb::Watch:
        return watch();
    case Verb::Replay:
        return replay();
    }
}

void Client::attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        _failed = true;
        _output.error(error);
        std::cout.flush();
    }
}

void Client::warnOfMissingLibraries() const {
    for (const auto& library : _manager.missingLibraries()) {
        std::cerr << "zokhost: warning: going on without " << library.string() << ", which is missing\n";
    }
}

void Client::pass() {
    for (const std::string& provider : _manager.providers()) {
        attempt([&] { _manager.pass(provider); });
    }
}

void Client::summarise() {
    for (const RegisteredClass& each : _manager.classes()) {
        attempt([&] { _output.count(each, _manager.names(each.name).size()); });
    }
}

void Client::dump() {
    for (const RegisteredClass& each : _manager.classes()) {
        attempt([&] { print(_manager.instances(each.name)); });
    }
}

void Client::watch() {
    const StopSignals signals;
    _manager.indicationsOn();
    std::vector<Worker> workers;
    for (const std::string& provider : _manager.providers()) {
        const std::vector<Worker> own = _manager.workers(provider);
        workers.insert(workers.end(), own.begin(), own.end());
    }
    Schedule schedule(workers, _command.interval, Schedule::Clock::now());
    while (signals.waitUntil(schedule.nextDue())) {
        attempt([&] { _manager.work(schedule.take(Schedule::Clock::now())); });
    }
}

void Client::replay() {
    _manager.indicationsOn();
    pass();
    for (const std::string& file : _command.files) {
        _server.set(validated(file));
        _output.heading(file);
        pass();
    }
    if (_command.dump) {
        _output.heading("instances");
        dump();
    }
}

void Client::print(const std::vector<Instance>& instances) {
    for (const Instance& instance : instances) {
        _output.instance(instance);
    }
}

void Client::print(const std::vector<Path>& paths) {
    for (const Path& path : paths) {
        _output.path(path);
    }
}

}  // namespace host
