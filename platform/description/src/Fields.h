#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ZOK::description {

/// A word that a description may use in place of a number.
struct Word {
    template <class Number>
    constexpr Word(std::string_view word, Number number) : text(word), value(static_cast<std::int64_t>(number)) {}

    std::string_view text;
    std::int64_t value;
};

/// A JSON value and its place in the file. Asking it for what it is not throws Error.
class Value {
public:
    explicit Value(const nlohmann::ordered_json& root) : _json(root) {}

    bool isText() const;
    /// A text that is not a number like "0x8005".
    bool isWord() const;
    bool isObject() const;

    bool boolean() const;
    const std::string& text() const;
    std::uint64_t unsignedNumber(std::uint64_t max) const;
    std::int64_t signedNumber(std::int64_t min, std::int64_t max) const;
    float real() const;
    /// Upper and lower case are alike.
    std::int64_t word(std::span<const Word> words) const;

    void forEachElement(const std::function<void(const Value&)>& visit) const;
    void forEachMember(const std::function<void(const std::string&, const Value&)>& visit) const;
    std::optional<Value> member(std::string_view name) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    Value(const nlohmann::ordered_json& json, const Value& parent, std::string_view name, std::size_t index)
        : _json(json), _parent(&parent), _name(name), _index(index) {}

    std::string place() const;

    const nlohmann::ordered_json& _json;
    const Value* _parent = nullptr;
    std::string_view _name;
    std::size_t _index = 0;
};

/// Reads a JSON object into a struct, one line a field. A struct T becomes readable, also within an optional or a
/// vector, through a function `void readFields(Fields&, T&)` in this namespace; an enumeration through
/// `std::span<const Word> wordsFor(const Value&, T)`. A field that nobody asks for is an error.
class Fields {
public:
    explicit Fields(const Value& object);

    /// Leaves `out` alone, and returns false, when the field is left out.
    template <class T>
    bool read(std::string_view name, T& out) {
        const std::optional<Value> value = take(name);
        if (value) {
            readValue(*value, out);
        }
        return value.has_value();
    }

    template <class T>
    void require(std::string_view name, T& out) {
        if (!read(name, out)) {
            _object.fail("the field \"" + std::string(name) + "\" is missing");
        }
    }

    /// For a field with a form of its own.
    std::optional<Value> take(std::string_view name);

    void rejectUnknown() const;

private:
    const Value& _object;
    std::vector<std::string_view> _taken;
};

inline void readValue(const Value& value, bool& out) {
    out = value.boolean();
}

inline void readValue(const Value& value, std::string& out) {
    out = value.text();
}

inline void readValue(const Value& value, float& out) {
    out = value.real();
}

template <std::integral T>
void readValue(const Value& value, T& out) {
    using Limits = std::numeric_limits<T>;
    if constexpr (Limits::is_signed) {
        out = static_cast<T>(value.signedNumber(Limits::min(), Limits::max()));
    } else {
        out = static_cast<T>(value.unsignedNumber(Limits::max()));
    }
}

template <class T>
requires std::is_enum_v<T>
void readValue(const Value& value, T& out) {
    std::underlying_type_t<T> number{};
    if (value.isWord()) {
        number = static_cast<decltype(number)>(value.word(wordsFor(value, out)));
    } else {
        readValue(value, number);
    }
    out = static_cast<T>(number);
}

template <class T>
requires requires(Fields& fields, T& out) {
    readFields(fields, out);
}
void readValue(const Value& value, T& out) {
    Fields fields(value);
    readFields(fields, out);
    fields.rejectUnknown();
}

template <class T>
void readValue(const Value& value, std::optional<T>& out) {
    readValue(value, out.emplace());
}

template <class T>
void readValue(const Value& value, std::vector<T>& out) {
    out.clear();
    value.forEachElement([&](const Value& element) { readValue(element, out.emplace_back()); });
}

}  // namespace ZOK::description
