#include "Fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "description/Description.h"

namespace ZOK::description {
namespace {

/// A whole number that is not negative, written as a number or as a text like "0x8005".
std::optional<std::uint64_t> naturalNumber(const nlohmann::ordered_json& json) {
    if (json.is_number_unsigned()) {
        return json.get<std::uint64_t>();
    }
    const auto* text = json.get_ptr<const std::string*>();
    if (text == nullptr || !text->starts_with("0x")) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    const char* end = text->data() + text->size();
    const auto parsed = std::from_chars(text->data() + 2, end, number, 16);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

bool sameLetters(std::string_view left, std::string_view right) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

std::string expectedNumber(std::int64_t min, std::uint64_t max) {
    return "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace

bool Value::isText() const {
    return _json.is_string();
}

bool Value::isWord() const {
    return isText() && !text().starts_with("0x");
}

bool Value::isObject() const {
    return _json.is_object();
}

bool Value::boolean() const {
    if (!_json.is_boolean()) {
        fail("expected true or false");
    }
    return _json.get<bool>();
}

const std::string& Value::text() const {
    if (!isText()) {
        fail("expected a text");
    }
    // A NUL would cut the text short wherever it is handed on as a C string.
    const auto& content = _json.get_ref<const std::string&>();
    if (content.find('\0') != std::string::npos) {
        fail("expected a text without NUL");
    }
    return content;
}

std::uint64_t Value::unsignedNumber(std::uint64_t max) const {
    const std::optional<std::uint64_t> number = naturalNumber(_json);
    if (!number || *number > max) {
        fail(expectedNumber(0, max));
    }
    return *number;
}

std::int64_t Value::signedNumber(std::int64_t min, std::int64_t max) const {
    if (const std::optional<std::uint64_t> number = naturalNumber(_json)) {
        if (*number <= static_cast<std::uint64_t>(max)) {
            return static_cast<std::int64_t>(*number);
        }
    } else if (_json.is_number_integer() && _json.get<std::int64_t>() >= min) {
        return _json.get<std::int64_t>();
    }
    fail(expectedNumber(min, max));
}

float Value::real() const {
    if (!_json.is_number() || std::abs(_json.get<double>()) > std::numeric_limits<float>::max()) {
        fail("expected a number that fits single precision");
    }
    return _json.get<float>();
}

std::int64_t Value::word(std::span<const Word> words) const {
    const auto found = std::ranges::find_if(words, [&](const Word& word) { return sameLetters(word.text, text()); });
    if (found != words.end()) {
        return found->value;
    }
    std::string choices;
    for (const Word& choice : words) {
        choices.append(choices.empty() ? "\"" : ", \"").append(choice.text).append("\"");
    }
    fail("expected one of " + choices);
}

void Value::forEachElement(const std::function<void(const Value&)>& visit) const {
    if (!_json.is_array()) {
        fail("expected a list");
    }
    for (std::size_t i = 0; i < _json.size(); ++i) {
        visit(Value(_json[i], *this, {}, i));
    }
}

void Value::forEachMember(const std::function<void(const std::string&, const Value&)>& visit) const {
    if (!isObject()) {
        fail("expected an object");
    }
    for (auto entry = _json.begin(); entry != _json.end(); ++entry) {
        if (entry.key().find('\0') != std::string::npos) {
            fail("expected names without NUL");
        }
        visit(entry.key(), Value(entry.value(), *this, entry.key(), 0));
    }
}

std::optional<Value> Value::member(std::string_view name) const {
    const auto entry = _json.find(name);
    if (entry == _json.end()) {
        return std::nullopt;
    }
    return Value(entry.value(), *this, entry.key(), 0);
}

void Value::fail(const std::string& problem) const {
    throw Error((_parent == nullptr ? "top level" : place()) + ": " + problem);
}

std::string Value::place() const {
    std::string steps;
    for (const Value* step = this; step->_parent != nullptr; step = step->_parent) {
        steps.insert(
            0, step->_parent->isObject() ? "." + std::string(step->_name) : "[" + std::to_string(step->_index) + "]");
    }
    return steps.substr(1);
}

Fields::Fields(const Value& object) : _object(object) {
    if (!object.isObject()) {
        object.fail("expected an object");
    }
}

std::optional<Value> Fields::take(std::string_view name) {
    std::optional<Value> value = _object.member(name);
    if (value) {
        _taken.push_back(name);
    }
    return value;
}

void Fields::rejectUnknown() const {
    _object.forEachMember([&](const std::string& name, const Value& value) {
        if (std::ranges::find(_taken, name) == _taken.end()) {
            value.fail("unknown field");
        }
    });
}

}  // namespace ZOK::description
