#pragma once

#include <dlfcn.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Rig.h"

namespace support {

/// The rack with one small controller, which has a mirror on shelf 1, in place of its own two.
inline Json smallRack() {
    Json server = sample("rack");
    server["controllers"] = Json::parse(R"([{
        "serialNumber": "C1", "operationalStatus": "ok", "ports": ["1E"],
        "enclosures": [{"box": 1, "paths": ["1E"]}],
        "logicalDrives": [{"serialNumber": "V1", "tolerance": "RAID 1", "dataDisks": [1001, 1002]}],
        "disks": [{"box": 1, "bay": 1, "serialNumber": "D1"}, {"box": 1, "bay": 2, "serialNumber": "D2"}]
    }])");
    return server;
}

/// Adds an enclosure with a disk and a volume on it.
inline void addShelf(Json& controller, int box) {
    const std::string name = std::to_string(box);
    controller["enclosures"].push_back({{"box", box}, {"paths", {"1E"}}});
    controller["disks"].push_back({{"box", box}, {"bay", 1}, {"serialNumber", "SD" + name}});
    controller["logicalDrives"].push_back(
        {{"serialNumber", "SV" + name}, {"number", box}, {"tolerance", "RAID 0"}, {"dataDisks", {box * 1000 + 1}}});
}

/// Without the clock, and in an order that does not depend on when each was added.
inline std::vector<host::Instance> comparable(std::vector<host::Instance> instances) {
    std::multimap<std::string, host::Instance> sorted;
    for (host::Instance& instance : instances) {
        std::erase_if(instance.properties, [](const host::Property& each) { return each.name == "LocalDateTime"; });
        sorted.emplace(toText(instance.path), instance);
    }
    instances.clear();
    for (auto& [path, instance] : sorted) {
        instances.push_back(std::move(instance));
    }
    return instances;
}

using Library = std::unique_ptr<void, int (*)(void*)>;

inline Library openLibrary(const std::string& provider, int flags) {
    return {dlopen((ZOK_BUILD_DIR "/lib/lib" + provider + ".so").c_str(), RTLD_NOW | flags), dlclose};
}

}  // namespace support
