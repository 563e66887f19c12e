#pragma once

#include <cstdint>

namespace ZOK {

/// What a text in ElementLocationTag or LocationInformation tells.
enum class LocationKind : std::uint16_t {
    Slot = 3,
    Port = 13,
    Placement = 19,
    Bay = 20,
    DuplexPosition = 22,
    Controller = 23,
};

}  // namespace ZOK
