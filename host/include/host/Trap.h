#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

struct Varbind {
    std::string oid;  ///< dotted
    std::variant<std::uint32_t, std::string> value;
    std::uint32_t valueLength = 0;
    std::string record;  ///< the bytes that the management processor was given, in hexadecimal
};

/// An SNMP trap that a provider passed to the management processor.
struct Trap {
    int number = 0;
    std::vector<Varbind> varbinds;
};

/// Throws Error for anything but the hexadecimal text of a well-formed record.
Varbind decodeVarbind(std::string_view record);

inline bool isText(const Varbind& varbind) {
    return std::holds_alternative<std::string>(varbind.value);
}

/// The value alone: `8` or `"text"`.
std::string valueText(const Varbind& varbind);

}  // namespace host
