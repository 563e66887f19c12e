#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "zokmp/Varbind.h"

namespace ZOK {

/// An SNMP object identifier.
class Oid {
public:
    constexpr Oid(std::initializer_list<std::uint32_t> numbers) {
        for (const std::uint32_t number : numbers) {
            _numbers.at(_length++) = number;
        }
    }

    /// This identifier followed by further numbers, such as a table's column and the indexes of a row.
    constexpr Oid with(auto... numbers) const {
        Oid longer = *this;
        ((longer._numbers.at(longer._length++) = static_cast<std::uint32_t>(numbers)), ...);
        return longer;
    }

    /// In dotted decimal.
    std::string str() const;

    /// A record with this identifier, and zeros everywhere else.
    varbind newVarbind() const { return {.oidLength = _length, .oid = _numbers}; }

private:
    std::array<std::uint32_t, varbind::maxOidLength> _numbers{};
    std::uint32_t _length = 0;
};

inline constexpr Oid enterpriseOid{1, 3, 6, 1, 4, 1, 98765};

/// The condition that a trap reports.
enum class TrapFlags : std::int32_t { Ok = 8, Degraded = 12, Failed = 16 };

/// A value that goes out twice: as a varbind of the trap, and as a property of the indication.
struct TrapVariable {
    const char* name;
    Oid oid;
    /// The varbind keeps an integer's width and cuts a long text; the property is a sint32 or the whole text.
    std::variant<std::int32_t, std::uint16_t, std::string> value;
    /// Whether IndicationOIDs gives the identifier, or an empty text in its place.
    bool listed = true;
};

struct Trap {
    std::uint32_t number;
    std::vector<TrapVariable> variables;
};

// Every trap begins with these two, in its sender's order. Neither is listed.
TrapVariable flagsVariable(TrapFlags flags);
TrapVariable sysNameVariable();

std::vector<varbind> varbindsOf(const Trap& trap);

}  // namespace ZOK
