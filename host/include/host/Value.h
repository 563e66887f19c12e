// What the object manager and its clients exchange. These own their data and outlive any call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cmpi/cmpi.h"
#include "host/DateTime.h"

namespace host {

struct Path;

/// CIM names compare without regard to case.
bool sameName(std::string_view left, std::string_view right);
std::string lowerCase(std::string_view name);

/// A value with its CMPI type, which follows from the C++ type: `Value(std::uint32_t{30})`.
class Value {
public:
    using Elements = std::vector<Value>;
    using Content = std::variant<std::monostate, bool, std::uint64_t, std::int64_t, double, std::string, DateTime,
                                 std::shared_ptr<const Path>, std::shared_ptr<const Elements>>;

    Value() = default;
    Value(CMPIType type, Content content) : _type(type), _content(std::move(content)) {}
    Value(bool truth) : _type(CMPI_boolean), _content(truth) {}
    Value(std::uint8_t number) : _type(CMPI_uint8), _content(std::uint64_t{number}) {}
    Value(std::uint16_t number) : _type(CMPI_uint16), _content(std::uint64_t{number}) {}
    Value(std::uint32_t number) : _type(CMPI_uint32), _content(std::uint64_t{number}) {}
    Value(std::uint64_t number) : _type(CMPI_uint64), _content(number) {}
    Value(std::int8_t number) : _type(CMPI_sint8), _content(std::int64_t{number}) {}
    Value(std::int16_t number) : _type(CMPI_sint16), _content(std::int64_t{number}) {}
    Value(std::int32_t number) : _type(CMPI_sint32), _content(std::int64_t{number}) {}
    Value(std::int64_t number) : _type(CMPI_sint64), _content(number) {}
    Value(std::string text) : _type(CMPI_string), _content(std::move(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(DateTime time) : _type(CMPI_dateTime), _content(std::move(time)) {}
    Value(Path target);

    static Value null(CMPIType type) { return {type, std::monostate()}; }
    /// An element that was never set is a null value.
    static Value array(CMPIType elementType, Elements elements);

    CMPIType type() const { return _type; }
    const Content& content() const { return _content; }
    bool isNull() const { return std::holds_alternative<std::monostate>(_content); }
    bool isArray() const { return (_type & CMPI_ARRAY) != 0; }

    /// Each of these throws Error (type mismatch) when the value is null or of another kind.
    bool boolean() const;
    std::uint64_t number() const;
    std::int64_t signedNumber() const;
    double real() const;
    const std::string& string() const;
    const DateTime& dateTime() const;
    const Path& reference() const;
    const Elements& elements() const;

    bool operator==(const Value& other) const;

private:
    CMPIType _type = CMPI_null;
    Content _content;
};

struct Property {
    std::string name;
    Value value;

    bool operator==(const Property&) const = default;
};

/// Properties, keys or arguments, in the order in which they were first set.
using Properties = std::vector<Property>;

/// Null when there is no such name.
const Value* find(const Properties& properties, std::string_view name);
/// Replaces the value in its place, or appends it.
void set(Properties& properties, std::string_view name, Value value);

struct Path {
    std::string nameSpace;
    std::string className;
    Properties keys;
    std::string host;

    /// Throws Error (no such property) when there is no such key.
    const Value& operator[](std::string_view key) const;

    /// Ignores the host, the order of the keys and the case of names.
    bool operator==(const Path& other) const;
};

struct Instance {
    Path path;
    Properties properties;

    bool has(std::string_view name) const { return find(properties, name) != nullptr; }
    /// Throws Error (no such property) when there is no such property.
    const Value& operator[](std::string_view name) const;

    bool operator==(const Instance&) const = default;
};

struct MethodResult {
    Value value;
    Properties out;
};

}  // namespace host
