#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace ZOK {

/// The ASN.1 tags of the values that a trap can carry.
enum class VarbindType : std::uint32_t { Integer = 2, OctetString = 4 };

/// One SNMP variable binding, byte for byte as the management processor takes it. What is not used is zero.
struct varbind {
    static constexpr std::size_t maxOidLength = 24;
    static constexpr std::size_t maxTextLength = 47;

    VarbindType type;
    std::uint32_t oidLength;
    std::uint32_t valueLength;  ///< A text's terminating zero does not count.
    std::array<std::uint32_t, maxOidLength> oid;
    std::array<char, maxTextLength + 1> value;
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(varbind) == 156 && std::has_unique_object_representations_v<varbind>);
static_assert(offsetof(varbind, oidLength) == 4 && offsetof(varbind, valueLength) == 8);
static_assert(offsetof(varbind, oid) == 12 && offsetof(varbind, value) == 108);

}  // namespace ZOK
