#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace host {

struct DateTime {
    /// Since the start of 1970 in UTC and negative before it, or the length of an interval.
    std::int64_t microseconds = 0;
    bool interval = false;
    /// Set where time is kept as with a 32-bit clock, for a point past that clock's last second: the text that it
    /// gives in place of its own. Such a point has no count.
    std::shared_ptr<const std::string> pastClock;

    bool operator==(const DateTime& other) const;
};

/// "yyyymmddhhmmss.mmmmmm+000", or "ddddddddhhmmss.mmmmmm:000" for an interval.
std::string toText(const DateTime& time);

/// Throws Error (invalid parameter) for an empty or malformed text, or one outside the years 0 to 9999 in UTC.
/// With `in32Bits`, a point past the last second of a 32-bit clock keeps the text as it is given.
DateTime parseDateTime(std::string_view text, bool in32Bits = false);

/// Throws Error (invalid parameter) for a count that no date-time text can hold. With `in32Bits`, a point past the
/// last second of a 32-bit clock is given as that clock makes it: its whole seconds wrap to a signed 32-bit number.
DateTime countedDateTime(std::uint64_t microseconds, bool interval, bool in32Bits = false);

}  // namespace host
