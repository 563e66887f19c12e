/*
 * Converts between the 25-character CIM text of a date-time, a count of microseconds and DateTime.
 * A point in time is counted from 1970 in UTC, an interval from zero, and both parseDateTime and
 * countedDateTime refuse counts that toText could not print. When a 32-bit clock is asked for and
 * a point lies beyond it, they also attach a text in pastClock, which toText then returns in place
 * of a computed one.
 */
#include "host/DateTime.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>

#include "host/Error.h"

namespace host {
namespace {

namespace chrono = std::chrono;

// Eight digits of date or days, two each for hours, minutes and seconds, the point at 14, six
// digits of microseconds, the sign at 21 and three digits of offset: 25 characters.
constexpr std::size_t textLength = 25;
constexpr std::size_t pointPosition = 14;
constexpr std::size_t signPosition = 21;

// Times are printed in UTC, where a year outside these would not read back.
constexpr chrono::microseconds rangeStart = chrono::sys_days(chrono::year(0) / 1 / 1).time_since_epoch();
// Exclusive: the last point allowed is one microsecond earlier, at the end of the year 9999.
constexpr chrono::microseconds rangeEnd = chrono::sys_days(chrono::year(10000) / 1 / 1).time_since_epoch();
// The largest counts that a text holds; an interval's text has eight digits for its days.
constexpr std::uint64_t lastPoint = (rangeEnd - chrono::microseconds(1)).count();
// This is 99999999 days and 23:59:59.999999, about 8.64e18 microseconds, which still fits a signed
// 64-bit count.
constexpr std::uint64_t longestInterval = (chrono::days(100'000'000) - chrono::microseconds(1)).count();
// A 32-bit clock counts whole seconds as a signed 32-bit number.
constexpr chrono::microseconds clockEnd = chrono::seconds(std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1);

std::string padded(std::int64_t number, std::size_t width) {
    const std::string digits = std::to_string(number);
    // The min keeps the subtraction from wrapping below zero when the number has more digits than
    // the width; it is then printed in full.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string dateText(chrono::days sinceEpoch) {
    const chrono::year_month_day date{chrono::sys_days(sinceEpoch)};
    return padded(static_cast<int>(date.year()), 4) + padded(static_cast<unsigned>(date.month()), 2) +
           padded(static_cast<unsigned>(date.day()), 2);
}

[[noreturn]] void refuse(std::string_view text) {
    throw Error(CMPI_RC_ERR_INVALID_PARAMETER, "not a date-time: \"" + std::string(text) + '"');
}

// The caller must have checked the length of the text. All characters of the field must be digits,
// since from_chars takes no plus sign or blank and would stop before the end.
int field(std::string_view text, std::size_t position, std::size_t width, unsigned highest) {
    const char* end = text.data() + position + width;
    unsigned number = 0;
    if (std::from_chars(text.data() + position, end, number).ptr != end || number > highest) {
        refuse(text);
    }
    return static_cast<int>(number);
}

}  // namespace

// The texts are compared, not the pointers that hold them, and a missing text counts as empty.
bool DateTime::operator==(const DateTime& other) const {
    const auto givenText = [](const DateTime& time) {
        return time.pastClock ? std::string_view(*time.pastClock) : std::string_view();
    };
    return microseconds == other.microseconds && interval == other.interval && givenText(*this) == givenText(other);
}

std::string toText(const DateTime& time) {
    if (time.pastClock) {
        return *time.pastClock;
    }
    const chrono::microseconds total(time.microseconds);
    // Rounds down and not towards zero, which matters before 1970: a count of -1 gives the day
    // 19691231 and leaves 23:59:59.999999 for the clock.
    const auto days = chrono::floor<chrono::days>(total);
    const chrono::hh_mm_ss clock(total - days);
    return (time.interval ? padded(days.count(), 8) : dateText(days)) + padded(clock.hours().count(), 2) +
           padded(clock.minutes().count(), 2) + padded(clock.seconds().count(), 2) + '.' +
           padded(clock.subseconds().count(), 6) + (time.interval ? ":000" : "+000");
}

DateTime parseDateTime(std::string_view text, bool in32Bits) {
    if (text.size() != textLength || text[pointPosition] != '.') {
        refuse(text);
    }
    const chrono::microseconds clock = chrono::hours(field(text, 8, 2, 23)) + chrono::minutes(field(text, 10, 2, 59)) +
                                       chrono::seconds(field(text, 12, 2, 59)) +
                                       chrono::microseconds(field(text, 15, 6, 999'999));
    // For example, 00000001020000.000000:000 is one day and two hours, or 93600000000
    // microseconds.
    if (text.ends_with(":000")) {
        return {(chrono::days(field(text, 0, 8, 99'999'999)) + clock).count(), true};
    }
    const auto date = chrono::year(field(text, 0, 4, 9999)) / field(text, 4, 2, 12) / field(text, 6, 2, 31);
    const char sign = text[signPosition];
    // The limits of the single fields let 30 February through; ok() refuses it.
    if (!date.ok() || (sign != '+' && sign != '-')) {
        refuse(text);
    }
    // A time ahead of UTC has its offset taken off: 12:00 with +060 is 11:00 in UTC.
    const chrono::minutes aheadOfUtc(field(text, 22, 3, 999) * (sign == '+' ? 1 : -1));
    const chrono::microseconds utc = chrono::sys_days(date).time_since_epoch() + clock - aheadOfUtc;
    // The offset can carry a valid date out of the range, such as the first minute of year 0 with
    // +060.
    if (utc < rangeStart || utc >= rangeEnd) {
        refuse(text);
    }
    DateTime time{utc.count(), false};
    if (in32Bits && utc >= clockEnd) {
        // The count stays that of the true time; only the text is kept as it was given, with its
        // offset.
        time.pastClock = std::make_shared<const std::string>(text);
    }
    return time;
}

DateTime countedDateTime(std::uint64_t microseconds, bool interval, bool in32Bits) {
    // Compared unsigned, so that no count wraps into the range.
    if (microseconds > (interval ? longestInterval : lastPoint)) {
        throw Error(CMPI_RC_ERR_INVALID_PARAMETER,
                    "no date-time text holds " + std::string(interval ? "an interval of " : "the point ") +
                        std::to_string(microseconds) + " microseconds" + (interval ? "" : " after 1970"));
    }
    DateTime time{static_cast<std::int64_t>(microseconds), interval};
    const chrono::microseconds total(time.microseconds);
    if (in32Bits && !interval && total >= clockEnd) {
        const auto seconds = chrono::floor<chrono::seconds>(total);
        // Second 2147483648 becomes -2147483648, which prints as 19011213204552. Only the text
        // shows the wrapped time, with its fraction of a second kept, while the count stays true.
        const chrono::microseconds wrapped =
            chrono::seconds(static_cast<std::int32_t>(seconds.count())) + (total - seconds);
        time.pastClock = std::make_shared<const std::string>(toText({wrapped.count()}));
    }
    return time;
}

}  // namespace host
