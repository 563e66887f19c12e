/*
 * Keeps a namespace, a class name and a list of keys, and prints, hashes and compares them.
 * Equality ignores the order of keys and lets an empty namespace match any other. The hash
 * therefore leaves the namespace out, as equal paths must hash alike. The host counts in neither.
 */
#include "zokcmpi/CmpiObjectPath.h"

#include "Properties.h"

namespace ZOK {
namespace {

constexpr std::size_t usualKeyCount = 4;

std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (const char letter : text) {
        // Escaping keeps the end of a value recognisable, above all for a reference, whose own
        // text contains quotes.
        if (letter == '"' || letter == '\\') {
            result += '\\';
        }
        result += letter;
    }
    return result + '"';
}

}  // namespace

CmpiObjectPath::CmpiObjectPath(CmpiName nameSpace, CmpiName className)
    : _nameSpace(std::move(nameSpace)), _className(std::move(className)) {}

const CmpiData* CmpiObjectPath::findKey(const CmpiName& name) const {
    return findValue(_keys, name);
}

void CmpiObjectPath::addKey(CmpiName name, CmpiData value) {
    _keys.reserve(usualKeyCount);
    setValue(_keys, std::move(name), std::move(value));
}

// Gives namespace:Class.first="a",second="b", with no colon when the namespace is empty. A numeric
// or null key throws, since getText needs a string or a date.
std::string CmpiObjectPath::str() const {
    std::string text = _nameSpace.empty() ? _className.str() : _nameSpace.str() + ':' + _className.str();
    char separator = '.';
    for (const auto& [name, value] : _keys) {
        text += separator + name.str() + '=';
        text += quoted(value.getType() == CMPI_ref ? value.getReference().str() : value.getText());
        separator = ',';
    }
    return text;
}

std::size_t CmpiObjectPath::hash() const {
    std::size_t hash = _className.hash();
    for (const auto& [name, value] : _keys) {
        // Setting the low bit makes the factor odd, so the multiplication loses no bits of the
        // value's hash.
        hash += (name.hash() | 1U) * value.hash();  // a sum, so that the order of the keys does not count
    }
    return hash;
}

bool operator==(const CmpiObjectPath& a, const CmpiObjectPath& b) {
    const auto isAlsoInB = [&b](const CmpiProperty& key) {
        const CmpiData* other = b.findKey(key.name);
        return other != nullptr && *other == key.value;
    };
    // The lookup goes from a to b only, so the sizes must match too, or extra keys in b would go
    // unnoticed.
    return a._className == b._className &&
           (a._nameSpace == b._nameSpace || a._nameSpace.empty() || b._nameSpace.empty()) &&
           a._keys.size() == b._keys.size() && std::ranges::all_of(a._keys, isAlsoInB);
}

}  // namespace ZOK
