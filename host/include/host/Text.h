// Types, values and paths as people read and write them.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "host/Value.h"

namespace host {

/// The CIM name of a type: "uint16", "string[]", "reference"; "chars", or "type 7" for one without a CIM name here.
std::string typeName(CMPIType type);

/// Whether the type, which is not an array, is one of those that have a CIM name here.
bool isCimType(CMPIType type);

/// Whether the text is a namespace: names joined by single slashes, such as "root/cvq".
bool isNamespace(std::string_view text);

/// Whether the text is the name of a class, a key or a property: letters, digits and underscores.
bool isName(std::string_view text);

/// In double quotes, with a backslash before quotes and backslashes, and \xNN for a control character or a byte that
/// is not UTF-8.
std::string inQuotes(std::string_view text);

/// `5`, `true`, `"text"`, `[2, null]`; a date-time or a reference as its bare text.
std::string toText(const Value& value);

/// `root/cvq:Class.Key="value",...` with the keys sorted and no host, so that one instance has one text.
/// A reference is its target's text in quotes; a string that could be taken for one has its first colon or dot escaped.
std::string toText(const Path& path);

/// Says whether a class is known: a reference to one without keys is told from a string only by its class.
using KnownClass = std::function<bool(std::string_view className)>;

/// Reads what toText(Path) writes; the namespace and the keys may be left out, and a `//host/` before the namespace is
/// dropped, in references too. A quoted key that is a namespace, ':' and a known class is a reference to that class
/// without keys. Throws Error (invalid parameter).
Path parsePath(std::string_view text, const KnownClass& known = {});

/// Reads a bare, unquoted value of the named scalar type. Throws Error (invalid parameter).
Value parseValue(std::string_view type, std::string_view text);

std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, const Path& path);
std::ostream& operator<<(std::ostream& out, const Instance& instance);

}  // namespace host
