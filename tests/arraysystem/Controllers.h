#pragma once

#include <string_view>

#include "support/Rig.h"

namespace support {

/// The storage provider alone, on a server with the given list of controllers.
inline Rig rigWith(std::string_view controllers) {
    return Rig(Json{{"hostName", "box"}, {"controllers", Json::parse(controllers)}}, {.providers = {storageProvider}});
}

/// One controller that gives all that it can be known by.
inline constexpr std::string_view oneCard = R"([{
    "serialNumber": "SN1", "manufacturer": "Maker", "model": "X100", "firmwareVersion": "4.12.7",
    "driverName": "tarn", "driverVersion": "v2.5.1-17", "location": {"type": "PCI slot", "slot": 3},
    "type": "SAS", "operationalStatus": "ok"
}])";

/// No serial numbers, and a location of each kind: a slot, embedded, external, the null location and none.
inline constexpr std::string_view everyLocation = R"([
    {"location": {"type": 5, "slot": 200}},
    {"location": {"type": 9, "slot": 7}},
    {"location": {"type": 0, "slot": 7}},
    {"location": {}},
    {}
])";

}  // namespace support
