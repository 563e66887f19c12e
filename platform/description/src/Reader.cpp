#include "Reader.h"

#include <array>
#include <cstdio>
#include <system_error>

#include <nlohmann/json.hpp>

#include "BaseServerReader.h"
#include "Identities.h"
#include "StorageReader.h"

namespace ZOK::description {

static void readFields(Fields& fields, Switches& out) {
    fields.read("heartbeat", out.heartbeat);
    fields.read("perfmon", out.perfmon);
    fields.read("testIndications", out.testIndications);
}

static void readFields(Fields& fields, ManagementProcessor& out) {
    fields.read("noAccess", out.noAccess);
    fields.read("refuseHostName", out.refuseHostName);
    fields.read("refuseTraps", out.refuseTraps);
    fields.read("refuseEvents", out.refuseEvents);
}

static void readFields(Fields& fields, HypervisorInstance::Property& out) {
    static constexpr std::array types{Word{"string", 0}, Word{"datetime", 1}};
    if (const std::optional<Value> type = fields.take("type")) {
        out.type = types.at(static_cast<std::size_t>(type->word(types))).text;
    }
    fields.require("value", out.value);
}

static void readValue(const Value& object, std::vector<HypervisorInstance::Key>& out) {
    object.forEachMember([&](const std::string& name, const Value& value) { out.push_back({name, value.text()}); });
}

static void readValue(const Value& object, std::vector<HypervisorInstance::Property>& out) {
    object.forEachMember([&](const std::string& name, const Value& value) {
        HypervisorInstance::Property& property = out.emplace_back();
        property.name = name;
        if (value.isObject()) {
            readValue(value, property);
        } else {
            property.value = value.text();
        }
    });
}

static void readFields(Fields& fields, HypervisorInstance& out) {
    fields.require("className", out.className);
    fields.read("namespace", out.nameSpace);
    fields.read("keys", out.keys);
    fields.read("properties", out.properties);
}

static void readFields(Fields& fields, Faults& out) {
    fields.read("nthStorageRead", out.nthStorageRead);
    fields.read("hypervisorUnreadable", out.hypervisorUnreadable);
    fields.read("locationLists", out.locationLists);
    fields.read("timeIn32Bits", out.timeIn32Bits);
    fields.read("baseServer", out.baseServer);
}

static void readFields(Fields& fields, Server& out) {
    fields.read("hostName", out.hostName);
    fields.read("switches", out.switches);
    fields.read("managementProcessor", out.managementProcessor);
    fields.read("hypervisorInstances", out.hypervisorInstances);
    fields.read("system", out.system);
    fields.read("blades", out.blades);
    fields.read("leds", out.leds);
    fields.read("firmware", out.firmware);
    fields.read("controllers", out.controllers);
    fields.read("faults", out.faults);
}

std::string readFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "re"), &std::fclose);
    std::string text;
    std::array<char, 16384> block;
    while (file && std::feof(file.get()) == 0 && std::ferror(file.get()) == 0) {
        text.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
    }
    if (!file || std::ferror(file.get()) != 0) {
        const std::string reason = std::generic_category().message(errno);
        throw Error(path + ": " + reason);
    }
    return text;
}

Server parse(const std::string& path, const std::string& text) {
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        Server server;
        readValue(Value(json), server);
        refuseRepeatedIdentities(server);
        return server;
    } catch (const nlohmann::json::exception& error) {
        // The library's messages start with its own error code in brackets.
        const std::string message = error.what();
        throw Error(path + ":" + message.substr(message.find(']') + 1));
    } catch (const Error& error) {
        throw Error(path + ": " + error.what());
    }
}

Server load(const std::string& path) {
    return parse(path, readFile(path));
}

}  // namespace ZOK::description
