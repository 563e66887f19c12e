#pragma once

#include <gmock/gmock.h>

#include "support/Rig.h"

namespace support {

/// The base server alone, with its boot marker at `marker(rig)`.
inline const RigOptions baseOnly{
    .providers = {baseProvider}, .libraries = {{baseProvider, BASE_SERVER_LIBRARY}}, .ownCopies = true};

inline std::filesystem::path marker(const Rig& rig) {
    return rig.folder().path() / "marker";
}

/// A server on which every getter fails, but for those that the patch describes.
inline Json bareServer(const std::string& patch = "{}") {
    Json server{{"hostName", "host"}, {"system", Json::object()}};
    server.merge_patch(Json::parse(patch));
    return server;
}

/// A sample without its storage, changed by a JSON merge patch.
inline Json sampleWith(const std::string& name, const std::string& patch = "{}") {
    Json server = sample(name);
    server.erase("controllers");
    server.merge_patch(Json::parse(patch));
    return server;
}

inline const host::Path anyTarget{"root/cvq", "ZOK_ComputerSystem"};

inline host::Value postStatus(Rig& rig, const std::string& className, std::uint16_t status) {
    return rig.invoke(anyTarget, "PostStatus", {{"ClassName", className}, {"Status", status}}).value;
}

inline host::Value sendTestIndication(Rig& rig, std::uint32_t id, const char* argument = "EventID") {
    return rig.invoke(anyTarget, "SendTestIndication", {{argument, id}}).value;
}

/// The ids of the indications that have come since the last look: "4 1 100".
inline std::string takeEvents(Rig& rig) {
    std::string ids;
    for (const host::Instance& indication : rig.takeIndications()) {
        ids += (ids.empty() ? "" : " ") + indication["EventID"].string();
    }
    return ids;
}

inline std::string eventsOfAPass(Rig& rig) {
    rig.pass();
    return takeEvents(rig);
}

}  // namespace support
