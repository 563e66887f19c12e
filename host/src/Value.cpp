/*
 * Implements typed CIM values and the property lists that make up paths and instances, with names
 * compared without regard to ASCII case. The typed accessors share contentAs(), which throws on a
 * mismatch. Property lookup rests on find(), which returns null for an absent name; required()
 * turns that into an error for the index operators.
 */
#include "host/Value.h"

#include <algorithm>

#include "host/Error.h"
#include "host/Text.h"

namespace host {
namespace {

// Only A to Z change, whatever the locale, so the bytes of UTF-8 characters stay intact.
constexpr char lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// The stored kind must match exactly, without conversion: number() throws on a signed 5. The
// reference returned points into the value and must not outlive it.
template <class Kind>
const Kind& contentAs(const Value& value, const char* wanted) {
    if (const auto* content = std::get_if<Kind>(&value.content())) {
        return *content;
    }
    throw Error(CMPI_RC_ERR_TYPE_MISMATCH, typeName(value.type()) + ' ' + toText(value) + " is not " + wanted);
}

const Value& required(const Properties& properties, std::string_view name, const std::string& className) {
    if (const Value* value = find(properties, name)) {
        return *value;
    }
    throw Error(CMPI_RC_ERR_NO_SUCH_PROPERTY, className + " has no " + std::string(name));
}

}  // namespace

bool sameName(std::string_view left, std::string_view right) {
    return left.size() == right.size() && (left == right || std::ranges::equal(left, right, {}, lower, lower));
}

// Two names have the same lower-case form exactly when sameName() holds, which makes it fit for
// map keys.
std::string lowerCase(std::string_view name) {
    std::string result(name);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

Value::Value(Path target) : _type(CMPI_ref), _content(std::make_shared<const Path>(std::move(target))) {}

// The elements are not compared with elementType here, so the caller has to keep them in step.
Value Value::array(CMPIType elementType, Elements elements) {
    return {static_cast<CMPIType>(elementType | CMPI_ARRAY), std::make_shared<const Elements>(std::move(elements))};
}

bool Value::boolean() const {
    return contentAs<bool>(*this, "a boolean");
}

std::uint64_t Value::number() const {
    return contentAs<std::uint64_t>(*this, "an unsigned number");
}

std::int64_t Value::signedNumber() const {
    return contentAs<std::int64_t>(*this, "a signed number");
}

double Value::real() const {
    return contentAs<double>(*this, "a real number");
}

const std::string& Value::string() const {
    return contentAs<std::string>(*this, "a string");
}

const DateTime& Value::dateTime() const {
    return contentAs<DateTime>(*this, "a date-time");
}

const Path& Value::reference() const {
    return *contentAs<std::shared_ptr<const Path>>(*this, "a reference");
}

const Value::Elements& Value::elements() const {
    return *contentAs<std::shared_ptr<const Elements>>(*this, "an array");
}

bool Value::operator==(const Value& other) const {
    // Nulls are settled first, because elements() and reference() would throw on them. Two nulls
    // of one type are equal, while a uint8 5 and a uint16 5 are not.
    if (_type != other._type || isNull() || other.isNull()) {
        return _type == other._type && isNull() == other.isNull();
    }
    if (isArray()) {
        return elements() == other.elements();
    }
    // References are compared by the paths they lead to; comparing the contents would compare the
    // addresses of the shared pointers.
    return _type == CMPI_ref ? reference() == other.reference() : _content == other._content;
}

// The first match wins. The pointer leads into the list, so adding a property may invalidate it.
const Value* find(const Properties& properties, std::string_view name) {
    for (const Property& property : properties) {
        if (sameName(property.name, name)) {
            return &property.value;
        }
    }
    return nullptr;
}

void set(Properties& properties, std::string_view name, Value value) {
    for (Property& property : properties) {
        if (sameName(property.name, name)) {
            // Only the value is replaced; the name keeps its earlier spelling and place.
            property.value = std::move(value);
            return;
        }
    }
    properties.push_back({std::string(name), std::move(value)});
}

const Value& Path::operator[](std::string_view key) const {
    return required(keys, key, className);
}

// The order of the keys does not matter: with equal counts, finding every key of one path in the
// other is enough, provided no name occurs twice. A=1, B=2 equals B=2, A=1.
bool Path::operator==(const Path& other) const {
    const auto shared = [&other](const Property& key) {
        const Value* value = find(other.keys, key.name);
        return value != nullptr && *value == key.value;
    };
    return sameName(className, other.className) && sameName(nameSpace, other.nameSpace) &&
           keys.size() == other.keys.size() && std::ranges::all_of(keys, shared);
}

const Value& Instance::operator[](std::string_view name) const {
    return required(properties, name, path.className);
}

}  // namespace host
