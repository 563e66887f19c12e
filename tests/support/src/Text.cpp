/*
 * Turns values, instances, paths and traps into lines, and compares lines with a literal. The
 * functions named text, keys and table build a Text from one line per item; a comparison then
 * stores its difference inside the left Text, and printing shows that in place of the lines.
 * Requests are turned into text or a code in the same spirit, so their failures can be compared
 * too.
 */
#include "support/Text.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "host/Error.h"

namespace support {
namespace {

using Lines = std::vector<std::string>;

template <class Items, class Line>
Text linesOf(const Items& items, const Line& line) {
    Lines lines;
    // The algorithm calls through std::invoke, so a pointer to a member such as
    // &host::Path::className serves as well as a function.
    std::ranges::transform(items, std::back_inserter(lines), line);
    return Text(std::move(lines));
}

std::string typedValue(const host::Value& value) {
    return host::typeName(value.type()) + ' ' + host::toText(value);
}

std::string propertyLine(const host::Property& property) {
    return property.name + ' ' + typedValue(property.value);
}

/// By its exact name, so that a test also checks the spelling.
const host::Property* propertyNamed(const host::Instance& instance, const std::string& name) {
    const auto found = std::ranges::find(instance.properties, name, &host::Property::name);
    return found == instance.properties.end() ? nullptr : &*found;
}

/// Marks each line that is only expected with "-", and each that is only there with "+".
std::string difference(const Lines& actual, const Lines& expected) {
    // Walks both lists once and looks for each actual line from the current expected position
    // onward. With actual a, c, d and expected a, b, c it reports a, then "- b", then c, then "+
    // d". The result is not the shortest possible: a match far ahead marks all that it skips as
    // missing.
    std::string report;
    auto next = expected.begin();
    const auto skipTo = [&](Lines::const_iterator end) {
        for (; next != end; ++next) {
            report += "\n  - " + *next;
        }
    };
    for (const std::string& line : actual) {
        const auto match = std::find(next, expected.end(), line);
        if (match == expected.end()) {
            report += "\n  + " + line;
        } else {
            skipTo(match);
            report += "\n    " + *next++;
        }
    }
    skipTo(expected.end());
    // The heading keeps the report from being empty, and operator== relies on that to tell a
    // difference from equality.
    return "(+ unexpected, - missing)" + report;
}

}  // namespace

Text Text::sorted() const {
    Lines lines = _lines;
    std::ranges::sort(lines);
    return Text(std::move(lines));
}

bool Text::operator==(std::string_view literal) const {
    Lines expected;
    std::istringstream input{std::string(literal)};
    // Skipping white space before each line removes indentation and blank lines together.
    for (std::string line; std::getline(input >> std::ws, line);) {
        // Trailing spaces go too, so an actual line that is empty or has spaces at either end
        // cannot match a literal.
        expected.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return *this == Text(std::move(expected));
}

bool Text::operator==(const Text& other) const {
    // Each comparison overwrites the last difference, so an equal one clears what an earlier
    // failure left.
    _difference = _lines == other._lines ? "" : difference(_lines, other._lines);
    return _difference.empty();
}

std::ostream& operator<<(std::ostream& out, const Text& text) {
    if (!text._difference.empty()) {
        return out << text._difference;
    }
    for (const std::string& line : text._lines) {
        out << "\n    " << line;
    }
    return out;
}

Text text(const host::Value& value) {
    return Text({typedValue(value)});
}

Text text(const host::Instance& instance) {
    return linesOf(instance.properties, propertyLine);
}

Text text(const host::Instance& instance, const std::vector<std::string>& names) {
    return linesOf(names, [&](const std::string& name) {
        const host::Property* property = propertyNamed(instance, name);
        return property == nullptr ? name + " absent" : propertyLine(*property);
    });
}

Text textWithout(const host::Instance& instance, const std::vector<std::string>& names) {
    host::Properties kept = instance.properties;
    // A name that the instance does not have is simply without effect.
    std::erase_if(kept, [&](const host::Property& property) { return std::ranges::count(names, property.name) != 0; });
    return linesOf(kept, propertyLine);
}

Text table(const std::vector<host::Instance>& instances, const std::vector<std::string>& names) {
    return linesOf(instances, [&](const host::Instance& instance) {
        std::string row;
        for (const std::string& name : names) {
            const host::Property* property = propertyNamed(instance, name);
            // Values stand without their types here, and a missing property still fills its
            // column, so the columns stay aligned.
            row += (row.empty() ? "" : " ") + (property == nullptr ? "absent" : host::toText(property->value));
        }
        return row;
    });
}

Text keys(const host::Path& path) {
    return linesOf(path.keys, propertyLine);
}

Text text(const std::vector<host::Path>& paths) {
    return linesOf(paths, [](const host::Path& path) { return host::toText(path); });
}

Text classNames(const std::vector<host::Path>& paths) {
    return linesOf(paths, &host::Path::className);
}

Text classNames(const std::vector<host::Instance>& instances) {
    return linesOf(instances, [](const host::Instance& instance) { return instance.path.className; });
}

Text text(const host::Trap& trap) {
    Lines lines{"trap " + std::to_string(trap.number)};
    for (const host::Varbind& varbind : trap.varbinds) {
        // The width comes from the length in bytes: 4 gives "int32" and 2 gives "int16".
        const std::string type = isText(varbind) ? "string" : "int" + std::to_string(8 * varbind.valueLength);
        lines.push_back(varbind.oid + ' ' + type + ' ' + host::valueText(varbind));
    }
    return Text(std::move(lines));
}

// Other exceptions than host::Error pass through to the test, so a crash of another sort is not
// mistaken for a CMPI answer.
std::string outcome(const std::function<void()>& request) {
    try {
        request();
        return "ok";
    } catch (const host::Error& error) {
        const std::string message = error.what();
        return std::to_string(error.code()) + (message.empty() ? "" : ' ' + message);
    }
}

int codeOf(const std::function<void()>& request) {
    try {
        request();
        return CMPI_RC_OK;
    } catch (const host::Error& error) {
        return error.code();
    }
}

}  // namespace support
