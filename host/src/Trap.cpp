/*
 * Decodes a varbind record written in hexadecimal into an object identifier and a value, and gives
 * that value as text. fromHex() rebuilds the fixed binary layout, and decodeVarbind() checks the
 * lengths stored in it before using them. Whatever does not fit ends in refuse(), which throws.
 */
#include "host/Trap.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#include "host/Error.h"
#include "host/Text.h"

namespace host {
namespace {

constexpr std::uint32_t integerType = 2;
constexpr std::uint32_t octetStringType = 4;

struct Record {
    std::uint32_t type;
    std::uint32_t oidLength;
    std::uint32_t valueLength;
    std::array<std::uint32_t, 24> oid;
    std::array<char, 48> value;
};
// The fields add up to 12 + 96 + 48 = 156 bytes, so there is no padding, and the bytes can be
// taken over as they are only on a little-endian machine.
static_assert(sizeof(Record) == 156 && std::endian::native == std::endian::little);

[[noreturn]] void refuse(std::string_view record) {
    throw Error(CMPI_RC_ERR_FAILED, "malformed varbind record " + std::string(record));
}

Record fromHex(std::string_view text) {
    std::array<unsigned char, sizeof(Record)> bytes{};
    // The exact size, 312 digits, also keeps the loop below from reading past the text.
    if (text.size() != 2 * bytes.size()) {
        refuse(text);
    }
    const char* digits = text.data();
    for (unsigned char& byte : bytes) {
        // Both digits must be used up; "4g" stops after the first.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
            refuse(text);
        }
        digits += 2;
    }
    return std::bit_cast<Record>(bytes);
}

}  // namespace

Varbind decodeVarbind(std::string_view record) {
    const Record fields = fromHex(record);
    if (fields.oidLength > fields.oid.size()) {
        refuse(record);
    }
    Varbind varbind{.valueLength = fields.valueLength, .record = std::string(record)};
    for (std::uint32_t i = 0; i < fields.oidLength; ++i) {
        varbind.oid += (i == 0 ? "" : ".") + std::to_string(fields.oid[i]);
    }
    // A shorter integer fills the low bytes and the rest stay zero, so a single byte 07 gives 7
    // and a length of 0 gives 0.
    if (std::uint32_t number = 0; fields.type == integerType && fields.valueLength <= sizeof number) {
        std::memcpy(&number, fields.value.data(), fields.valueLength);
        varbind.value = number;
    } else if (fields.type == octetStringType && fields.valueLength <= fields.value.size()) {
        // The stored length decides, so zero bytes inside the string are kept.
        varbind.value = std::string(fields.value.data(), fields.valueLength);
    } else {
        refuse(record);
    }
    return varbind;
}

std::string valueText(const Varbind& varbind) {
    const auto* text = std::get_if<std::string>(&varbind.value);
    return text != nullptr ? inQuotes(*text) : std::to_string(std::get<std::uint32_t>(varbind.value));
}

}  // namespace host
