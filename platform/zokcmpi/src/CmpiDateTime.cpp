/*
 * Converts between the 25-character date-time text and a count of microseconds with an interval
 * flag. A point in time counts from 1970 in UTC, while an interval is a plain duration. Parsing
 * picks the kind by the text's form, checks the ranges and subtracts the offset from UTC. Printing
 * writes each point with the offset +000, so a text with another offset comes back as the same
 * instant in different digits.
 */
#include "zokcmpi/CmpiDateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "zokcmpi/CmpiStatus.h"

namespace ZOK {
namespace {

using namespace std::chrono;

// The forms of the two texts; '0' stands for any digit, '+' for either sign.
constexpr std::string_view pointForm = "00000000000000.000000+000";
// The first eight digits of an interval are a number of days, where a point has year, month and
// day.
constexpr std::string_view intervalForm = "00000000000000.000000:000";

// The text form has four digits for the year.
constexpr seconds earliest = sys_days(year(1) / 1 / 1).time_since_epoch();
// The last whole second of the year 9999. Beyond it, str() would need a fifth digit for the year.
constexpr seconds latest = sys_days(year(10000) / 1 / 1).time_since_epoch() - seconds(1);

// Texts of another length do not match either, so the fixed positions read after this test are
// within the text.
bool hasForm(std::string_view text, std::string_view form) {
    return std::ranges::equal(text, form, [](char letter, char wanted) {
        return letter == wanted || (wanted == '0' && letter >= '0' && letter <= '9') ||
               (wanted == '+' && letter == '-');
    });
}

// Expects digits, which hasForm has checked. The longest field has eight, so the number fits an
// int.
int numberAt(std::string_view text, std::size_t start, std::size_t length) {
    int number = 0;
    for (const char digit : text.substr(start, length)) {
        number = number * 10 + (digit - '0');
    }
    return number;
}

[[noreturn]] void refuse(std::string_view text) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "not a date-time: " + std::string(text));
}

microseconds timeOfDayIn(std::string_view text) {
    const hours hour(numberAt(text, 8, 2));
    const minutes minute(numberAt(text, 10, 2));
    const seconds second(numberAt(text, 12, 2));
    // Second 60 is let through for leap seconds and carries over: 23:59:60 becomes 00:00:00 of the
    // next day.
    if (hour >= days(1) || minute >= hours(1) || second > minutes(1)) {
        refuse(text);
    }
    return hour + minute + second + microseconds(numberAt(text, 15, 6));
}

}  // namespace

std::time_t CmpiDateTime::getTimeT() const {
    // Rounds down, not towards zero, so that one microsecond before 1970 gives -1 and not 0.
    return floor<seconds>(microseconds(_microseconds)).count();
}

std::string CmpiDateTime::str() const {
    const microseconds time(_microseconds);
    // Rounding down keeps the time of day from going negative before 1970: -1 microsecond is day
    // -1 at 23:59:59.999999.
    const days wholeDays = floor<days>(time);
    const hh_mm_ss clock(time - wholeDays);
    const year_month_day date{sys_days(wholeDays)};
    // Packs the date into one number that prints as eight digits: 5 March 2024 becomes 20240305.
    // An interval prints its count of days there.
    const auto dateDigits = static_cast<int>(_interval ? wholeDays.count()
                                                       : int(date.year()) * 10000 +
                                                             int(unsigned(date.month()) * 100 + unsigned(date.day())));

    std::array<char, 80> text{};
    std::snprintf(text.data(), text.size(), "%08d%02d%02d%02d.%06d%c000", dateDigits,
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()),
                  _interval ? ':' : '+');
    return text.data();
}

CmpiDateTime makeCmpiDateTime(std::time_t time) {
    // The clamp comes before the conversion to microseconds, which could overflow for an extreme
    // time_t.
    return {microseconds(std::clamp(seconds(time), earliest, latest)).count(), false};
}

CmpiDateTime makeCmpiDateTime(std::int64_t microseconds, bool interval) {
    return {microseconds, interval};
}

CmpiDateTime makeCmpiDateTime(std::string_view text) {
    if (hasForm(text, intervalForm)) {
        // For example, 00000001020304.000000:000 is 1 day, 2 hours, 3 minutes and 4 seconds, or
        // 93784000000 microseconds.
        return {(days(numberAt(text, 0, 8)) + timeOfDayIn(text)).count(), true};
    }
    if (!hasForm(text, pointForm)) {
        refuse(text);
    }
    const year_month_day date = year(numberAt(text, 0, 4)) / numberAt(text, 4, 2) / numberAt(text, 6, 2);
    // The form admits any digits, so days that do not exist, such as 30 February, are refused
    // here.
    if (!date.ok()) {
        refuse(text);
    }
    // Minutes ahead of UTC are subtracted: 12:00 with +060 is stored as 11:00, and with -060 as
    // 13:00.
    const minutes aheadOfUtc(text[21] == '-' ? -numberAt(text, 22, 3) : numberAt(text, 22, 3));
    return {(sys_days(date).time_since_epoch() + timeOfDayIn(text) - aheadOfUtc).count(), false};
}

CmpiDateTime makeCurrentDateTime() {
    // Not system_clock: in the 32-bit C++ library it ends in 2038.
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return {floor<microseconds>(seconds(now.tv_sec) + nanoseconds(now.tv_nsec)).count(), false};
}

}  // namespace ZOK
