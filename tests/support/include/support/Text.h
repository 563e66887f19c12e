// Results as text, to compare with a literal:
//
//     EXPECT_EQ(text(disk, {"HealthState", "OperationalStatus", "Name"}), R"(
//         HealthState uint16 5
//         OperationalStatus uint16[] [6, 32771]
//         Name absent
//     )");
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "host/Text.h"
#include "host/Trap.h"
#include "host/Value.h"

namespace support {

/// Lines that equal a literal whatever its indentation and blank lines. A failed comparison prints what differs.
class Text {
public:
    explicit Text(std::vector<std::string> lines) : _lines(std::move(lines)) {}

    const std::vector<std::string>& lines() const { return _lines; }
    Text sorted() const;

    bool operator==(std::string_view literal) const;
    bool operator==(const Text& other) const;

    friend std::ostream& operator<<(std::ostream& out, const Text& text);

private:
    std::vector<std::string> _lines;
    // GoogleTest prints each side alone, so the difference has to be remembered for it.
    mutable std::string _difference;
};

/// "uint16 5"
Text text(const host::Value& value);
/// A line "Name type value" for each property, in order.
Text text(const host::Instance& instance);
/// The named properties in the order asked for; one that is not there reads "Name absent".
Text text(const host::Instance& instance, const std::vector<std::string>& names);
/// All properties but the named ones.
Text textWithout(const host::Instance& instance, const std::vector<std::string>& names);

/// A line for each instance with the values of the named properties: `"1:2" 5 absent`.
Text table(const std::vector<host::Instance>& instances, const std::vector<std::string>& names);

/// A line "Name type value" for each key, in the order in which the provider gave them.
Text keys(const host::Path& path);
/// A line for each path, in its printed form.
Text text(const std::vector<host::Path>& paths);
/// A line for each, with its class name alone.
Text classNames(const std::vector<host::Path>& paths);
Text classNames(const std::vector<host::Instance>& instances);

/// "trap 3046", then for each varbind `OID int32 8`, `OID int16 8` or `OID string "text"`.
Text text(const host::Trap& trap);

/// How a request ends: "ok", or its CMPI code and any message, as in "100 no such disk".
std::string outcome(const std::function<void()>& request);
/// The CMPI code alone.
int codeOf(const std::function<void()>& request);

}  // namespace support
