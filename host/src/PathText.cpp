#include <strings.h>

#include <algorithm>
#include <charconv>

#include "host/Error.h"
#include "host/Text.h"

namespace host {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetterOrDigit(char c) {
    return isLetter(c) || (c >= '0' && c <= '9');
}

/// Takes the characters that begin the text and are either letters, digits or among the others.
std::string_view takeWord(std::string_view& text, std::string_view others) {
    const std::string_view word(text.begin(), std::ranges::find_if_not(text, [others](char c) {
                                    return isLetterOrDigit(c) || others.find(c) != std::string_view::npos;
                                }));
    text.remove_prefix(word.size());
    return word;
}

/// Takes the name of a class, a key or a namespace's part that begins the text.
std::string_view takeName(std::string_view& text) {
    return takeWord(text, "_");
}

bool take(std::string_view& text, char wanted) {
    const bool found = text.starts_with(wanted);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// Whether what follows the host is a namespace and its ':', well formed or not.
bool beginsWithNamespace(std::string_view text) {
    takeWord(text, "_/");
    return text.starts_with(':');
}

/// Takes names joined by single slashes; false where a name is missing, with the text left at that place.
bool takeNamespace(std::string_view& text) {
    do {
        if (takeName(text).empty()) {
            return false;
        }
    } while (take(text, '/'));
    return true;
}

/// Takes the `//host/` that may begin a path; false when the text begins with `//` but no host and `/` follow.
bool takeHost(std::string_view& text) {
    if (!text.starts_with("//")) {
        return true;
    }
    text.remove_prefix(2);
    return !takeWord(text, "-._:[]").empty() && take(text, '/');
}

/// With no schema to ask, a quoted key is a reference when it begins with `Class.Key=`, after a host and a namespace
/// if any.
bool beginsAsPath(std::string_view text) {
    if (!takeHost(text) || (beginsWithNamespace(text) && !(takeNamespace(text) && take(text, ':'))) ||
        takeName(text).empty()) {
        return false;
    }
    return take(text, '.') && !takeName(text).empty() && take(text, '=');
}

/// Takes `namespace:Class`, after a host if any, as a reference to a path without keys prints, and gives the class.
/// Gives nothing where the text does not begin so, or where the name lacks the underscore after the schema that every
/// CIM class name has.
std::string_view takeKeylessPath(std::string_view& text) {
    if (!takeHost(text) || !takeNamespace(text) || !take(text, ':')) {
        return {};
    }
    const std::string_view className = takeName(text);
    const bool schemaFirst =
        !className.empty() && isLetter(className.front()) && className.find('_', 1) != std::string_view::npos;
    return schemaFirst ? className : std::string_view();
}

/// Whether the text would read as a reference to a path without keys, were its class known.
bool isKeylessPath(std::string_view text) {
    return !takeKeylessPath(text).empty() && text.empty();
}

std::string keyText(const Value& value) {
    if (value.isNull()) {
        return toText(value);
    }
    if (value.type() == CMPI_ref) {
        return inQuotes(toText(value));
    }
    std::string text = toText(value);
    if (value.type() == CMPI_string && (beginsAsPath(value.string()) || isKeylessPath(value.string()))) {
        // The first of these lies before the key's name, where a backslash stops the text from reading as a path.
        const std::size_t at = text.find_first_of(":.");
        text.replace(at, 1, text[at] == ':' ? R"(\:)" : R"(\x2E)");
    }
    return text;
}

class PathParser {
public:
    PathParser(std::string_view text, const KnownClass& known) : _whole(text), _rest(text), _known(known) {}

    Path parse() {
        // Providers get paths without a host, so one given here goes no further.
        if (!takeHost(_rest)) {
            refuse("a host and '/'");
        }
        Path path;
        if (beginsWithNamespace(_rest)) {
            const std::string_view start = _rest;
            if (!takeNamespace(_rest)) {
                refuse("a namespace");
            }
            path.nameSpace = start.substr(0, start.size() - _rest.size());
            expect(':');
        }
        path.className = name("a class name");
        for (char separator = '.'; !_rest.empty(); separator = ',') {
            expect(separator);
            std::string key = name("a key name");
            if (find(path.keys, key) != nullptr) {
                refuse("no second key " + key);
            }
            expect('=');
            path.keys.push_back({std::move(key), _rest.starts_with('"') ? quotedValue() : bareValue()});
        }
        return path;
    }

private:
    [[noreturn]] void refuse(const std::string& expected) const {
        throw Error(CMPI_RC_ERR_INVALID_PARAMETER, "malformed path: expected " + expected + " at character " +
                                                       std::to_string(_whole.size() - _rest.size() + 1) + " of " +
                                                       std::string(_whole));
    }

    void expect(char wanted) {
        if (!take(_rest, wanted)) {
            refuse({'\'', wanted, '\''});
        }
    }

    std::string name(const char* what) {
        const std::string_view found = takeName(_rest);
        if (found.empty()) {
            refuse(what);
        }
        return std::string(found);
    }

    Value bareValue() {
        const std::string_view text = _rest.substr(0, _rest.find(','));
        const bool truth = sameName(text, "true") || sameName(text, "false");
        if (!truth && (text.empty() || text.find_first_not_of("-0123456789") != std::string_view::npos)) {
            refuse("a value in double quotes");
        }
        _rest.remove_prefix(text.size());
        return parseValue(truth ? "boolean" : text.starts_with('-') ? "sint64" : "uint64", text);
    }

    Value quotedValue() {
        expect('"');
        const bool reference = beginsAsPath(_rest) || isKnownKeylessPath(_rest);
        std::string text;
        while (!_rest.empty() && !_rest.starts_with('"')) {
            text += take(_rest, '\\') ? escaped() : next();
        }
        expect('"');
        return reference ? Value(parsePath(text, _known)) : Value(std::move(text));
    }

    /// Whether the quoted text that begins here is a namespace, ':' and a known class, and nothing more.
    bool isKnownKeylessPath(std::string_view text) const {
        const std::string_view className = takeKeylessPath(text);
        return !className.empty() && text.starts_with('"') && _known && _known(className);
    }

    char next() {
        const char character = _rest.front();
        _rest.remove_prefix(1);
        return character;
    }

    char escaped() {
        if (_rest.find_first_of("\"\\:") == 0) {
            return next();
        }
        constexpr std::size_t length = 3;
        unsigned char byte = 0;
        if (_rest.size() < length || !_rest.starts_with('x') ||
            std::from_chars(_rest.data() + 1, _rest.data() + length, byte, 16).ptr != _rest.data() + length ||
            byte == 0) {
            refuse(R"(one of \" \\ \: \xNN)");
        }
        _rest.remove_prefix(length);
        return static_cast<char>(byte);
    }

    std::string_view _whole;
    std::string_view _rest;
    const KnownClass& _known;
};

}  // namespace

std::string toText(const Path& path) {
    std::vector<const Property*> keys;
    keys.reserve(path.keys.size());
    for (const Property& key : path.keys) {
        keys.push_back(&key);
    }
    std::ranges::sort(keys, [](const Property* left, const Property* right) {
        return strcasecmp(left->name.c_str(), right->name.c_str()) < 0;
    });

    std::string text = path.nameSpace.empty() ? path.className : path.nameSpace + ':' + path.className;
    for (const Property* key : keys) {
        text += key == keys.front() ? '.' : ',';
        text.append(key->name).append("=").append(keyText(key->value));
    }
    return text;
}

Path parsePath(std::string_view text, const KnownClass& known) {
    return PathParser(text, known).parse();
}

bool isNamespace(std::string_view text) {
    return takeNamespace(text) && text.empty();
}

bool isName(std::string_view text) {
    return !takeName(text).empty() && text.empty();
}

}  // namespace host
