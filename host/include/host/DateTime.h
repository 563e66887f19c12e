#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

struct DateTime {
    /// Since the start of 1970 in UTC and negative before it, or the length of an interval.
    std::int64_t microseconds = 0;
    bool interval = false;

    bool operator==(const DateTime&) const = default;
};

/// "yyyymmddhhmmss.mmmmmm+000", or "ddddddddhhmmss.mmmmmm:000" for an interval.
std::string toText(const DateTime& time);

/// Throws Error (invalid parameter) for an empty or malformed text.
DateTime parseDateTime(std::string_view text);

}  // namespace host
