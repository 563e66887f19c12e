#pragma once

#include <array>
#include <cstdint>

namespace ZOK {

/// Where a device sits in the server, as the management processor encodes it.
struct physloc_t {
    std::array<std::uint8_t, 8> bytes{};

    bool operator==(const physloc_t&) const = default;
};

inline constexpr physloc_t BMC_physloc_NULL{};

/// A location may hold any other type up to 15.
enum class LocationType { External = 0, Embedded = 1, PciSlot = 5 };

constexpr LocationType locationType(const physloc_t& location) {
    return static_cast<LocationType>(location.bytes[0] & 0x0F);
}

constexpr std::uint8_t slotNumber(const physloc_t& location) {
    return location.bytes[2];
}

}  // namespace ZOK
