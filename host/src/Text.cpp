/*
 * Turns CIM values, paths and instances into text, and typed text into values. One table joins
 * each CMPI type to its name and its reader: typeName() and isCimType() search it by type,
 * parseValue() by name. toText() visits the content of a value with ContentText, which calls
 * toText() again for array elements and sends strings through inQuotes().
 */
#include "host/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <optional>
#include <ostream>

#include "host/Error.h"

namespace host {
namespace {

// The number must take up the whole text: "12" is read, while "", " 12" and "12x" give nothing, as
// does a number out of range for the type.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number number{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    return problem == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Number sets the accepted range and Stored the wider type that the value keeps. "300" is refused
// as uint8 although the stored std::uint64_t could hold it.
template <class Number, class Stored>
std::optional<Value::Content> readNumber(std::string_view text) {
    const auto number = wholeNumber<Number>(text);
    return number ? std::optional<Value::Content>(Stored{*number}) : std::nullopt;
}

// Case does not matter, so "TRUE" is true, but "1" is no boolean.
std::optional<Value::Content> readBoolean(std::string_view text) {
    const bool truth = sameName(text, "true");
    return truth || sameName(text, "false") ? std::optional<Value::Content>(truth) : std::nullopt;
}

std::optional<Value::Content> readString(std::string_view text) {
    return std::string(text);
}

std::optional<Value::Content> readDateTime(std::string_view text) {
    return parseDateTime(text);
}

std::optional<Value::Content> readReference(std::string_view text) {
    return std::make_shared<const Path>(parsePath(text));
}

// A reader returns nothing when the text does not fit its type, and parseValue() turns that into
// an error.
struct Type {
    CMPIType type;
    std::string_view name;
    std::optional<Value::Content> (*read)(std::string_view);
};

// Integers of all widths share two stored types, so only the CMPIType still tells a uint8 from a
// uint32.
constexpr std::array types{
    Type{CMPI_boolean, "boolean", readBoolean},
    Type{CMPI_char16, "char16", readNumber<std::uint16_t, std::uint64_t>},
    Type{CMPI_real32, "real32", readNumber<float, double>},
    Type{CMPI_real64, "real64", readNumber<double, double>},
    Type{CMPI_uint8, "uint8", readNumber<std::uint8_t, std::uint64_t>},
    Type{CMPI_uint16, "uint16", readNumber<std::uint16_t, std::uint64_t>},
    Type{CMPI_uint32, "uint32", readNumber<std::uint32_t, std::uint64_t>},
    Type{CMPI_uint64, "uint64", readNumber<std::uint64_t, std::uint64_t>},
    Type{CMPI_sint8, "sint8", readNumber<std::int8_t, std::int64_t>},
    Type{CMPI_sint16, "sint16", readNumber<std::int16_t, std::int64_t>},
    Type{CMPI_sint32, "sint32", readNumber<std::int32_t, std::int64_t>},
    Type{CMPI_sint64, "sint64", readNumber<std::int64_t, std::int64_t>},
    Type{CMPI_string, "string", readString},
    Type{CMPI_dateTime, "datetime", readDateTime},
    Type{CMPI_ref, "reference", readReference},
};

/// The length of the printable UTF-8 character that begins the text, or 0.
std::size_t printableLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return lead >= ' ' && lead != 0x7f ? 1 : 0;
    }
    // The leading one bits of the first byte give the length: 0xc3 is 11000011, hence 2 bytes.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
    // The lower bound rejects stray continuation bytes and the overlong leads 0xc0 and 0xc1; the
    // upper one rejects leads beyond U+10FFFF. The size check catches a character cut off at the
    // end of the text.
    const bool whole = lead >= 0xc2 && lead <= 0xf4 && text.size() >= length &&
                       std::ranges::all_of(text.substr(1, length - 1), continues);
    return whole ? length : 0;
}

struct ContentText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool truth) const { return truth ? "true" : "false"; }
    std::string operator()(std::uint64_t number) const { return std::to_string(number); }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(const std::string& text) const { return inQuotes(text); }
    std::string operator()(const DateTime& time) const { return toText(time); }
    std::string operator()(const std::shared_ptr<const Path>& target) const { return toText(*target); }

    std::string operator()(double number) const {
        // The shortest form that reads back as the same double takes at most 24 characters, so
        // to_chars() does not run out of room.
        std::array<char, 32> digits{};
        return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
    }

    std::string operator()(const std::shared_ptr<const Value::Elements>& elements) const {
        std::string text;
        for (const Value& element : *elements) {
            // The separator goes before every element but the first: 1 and 2 give "[1, 2]", and an
            // empty array gives "[]".
            text += (text.empty() ? "" : ", ") + toText(element);
        }
        return '[' + text + ']';
    }
};

}  // namespace

// The array bit is taken off for the lookup and comes back as a suffix, so an array of CMPI_uint8
// is "uint8[]". A type without a name is shown by its number.
std::string typeName(CMPIType type) {
    const auto element = static_cast<CMPIType>(type & ~CMPI_ARRAY);
    const auto* row = std::ranges::find(types, element, &Type::type);
    const std::string name = row != types.end()      ? std::string(row->name)
                             : element == CMPI_null  ? "null"
                             : element == CMPI_chars ? "chars"
                                                     : "type " + std::to_string(element);
    return name + ((type & CMPI_ARRAY) != 0 ? "[]" : "");
}

// The array bit is not masked here, so array types are not found, nor are CMPI_null and
// CMPI_chars.
bool isCimType(CMPIType type) {
    return std::ranges::find(types, type, &Type::type) != types.end();
}

std::string inQuotes(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string result = "\"";
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        const std::size_t length = printableLength(text);
        if (length == 0) {
            // Two digits are always written, so byte 27 becomes \x1b (1 and 11).
            result += {'\\', 'x', hexDigits[byte / 16], hexDigits[byte % 16]};
        } else if (byte == '"' || byte == '\\') {
            result += {'\\', text.front()};
        } else {
            result += text.substr(0, length);
        }
        // After an unprintable byte only that byte is dropped, and reading resumes at the next
        // one. With a step of 0 the loop would not end.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result + '"';
}

std::string toText(const Value& value) {
    return std::visit(ContentText(), value.content());
}

// The type name must match a table row exactly, including case, so array names such as "uint8[]"
// are refused as unknown.
Value parseValue(std::string_view type, std::string_view text) {
    const auto* row = std::ranges::find(types, type, &Type::name);
    if (row == types.end()) {
        throw Error(CMPI_RC_ERR_INVALID_PARAMETER, "unknown type " + inQuotes(type));
    }
    auto content = row->read(text);
    if (!content) {
        throw Error(CMPI_RC_ERR_INVALID_PARAMETER, inQuotes(text) + " is not a " + std::string(type));
    }
    return {row->type, std::move(*content)};
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << typeName(value.type()) << ' ' << toText(value);
}

std::ostream& operator<<(std::ostream& out, const Path& path) {
    return out << toText(path);
}

// Each property goes on its own indented line after the path, as in "Count uint32 5", with no line
// break at the end.
std::ostream& operator<<(std::ostream& out, const Instance& instance) {
    out << instance.path;
    for (const Property& property : instance.properties) {
        out << "\n  " << property.name << ' ' << property.value;
    }
    return out;
}

}  // namespace host
