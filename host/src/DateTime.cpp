#include "host/DateTime.h"

#include <charconv>
#include <chrono>

#include "host/Error.h"

namespace host {
namespace {

namespace chrono = std::chrono;

constexpr std::size_t textLength = 25;
constexpr std::size_t pointPosition = 14;
constexpr std::size_t signPosition = 21;

std::string padded(std::int64_t number, std::size_t width) {
    const std::string digits = std::to_string(number);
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

int field(std::string_view text, std::size_t position, std::size_t width, unsigned highest) {
    const char* end = text.data() + position + width;
    unsigned number = 0;
    if (std::from_chars(text.data() + position, end, number).ptr != end || number > highest) {
        refuse(text);
    }
    return static_cast<int>(number);
}

}  // namespace

std::string toText(const DateTime& time) {
    const chrono::microseconds total(time.microseconds);
    const auto days = chrono::floor<chrono::days>(total);
    const chrono::hh_mm_ss clock(total - days);
    return (time.interval ? padded(days.count(), 8) : dateText(days)) + padded(clock.hours().count(), 2) +
           padded(clock.minutes().count(), 2) + padded(clock.seconds().count(), 2) + '.' +
           padded(clock.subseconds().count(), 6) + (time.interval ? ":000" : "+000");
}

DateTime parseDateTime(std::string_view text) {
    if (text.size() != textLength || text[pointPosition] != '.') {
        refuse(text);
    }
    const chrono::microseconds clock = chrono::hours(field(text, 8, 2, 23)) + chrono::minutes(field(text, 10, 2, 59)) +
                                       chrono::seconds(field(text, 12, 2, 59)) +
                                       chrono::microseconds(field(text, 15, 6, 999'999));
    if (text.ends_with(":000")) {
        return {(chrono::days(field(text, 0, 8, 99'999'999)) + clock).count(), true};
    }
    const auto date = chrono::year(field(text, 0, 4, 9999)) / field(text, 4, 2, 12) / field(text, 6, 2, 31);
    const char sign = text[signPosition];
    if (!date.ok() || (sign != '+' && sign != '-')) {
        refuse(text);
    }
    const chrono::minutes aheadOfUtc(field(text, 22, 3, 999) * (sign == '+' ? 1 : -1));
    const chrono::microseconds utc = chrono::sys_days(date).time_since_epoch() + clock - aheadOfUtc;
    // Times are printed in UTC, where a year outside these would not read back.
    constexpr chrono::microseconds earliest = chrono::sys_days(chrono::year(0) / 1 / 1).time_since_epoch();
    constexpr chrono::microseconds end = chrono::sys_days(chrono::year(10000) / 1 / 1).time_since_epoch();
    if (utc < earliest || utc >= end) {
        refuse(text);
    }
    return {utc.count(), false};
}

}  // namespace host
