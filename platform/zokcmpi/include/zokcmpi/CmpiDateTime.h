#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace ZOK {

/// A point in time, counted from the epoch, or an interval.
class CmpiDateTime {
public:
    CmpiDateTime(std::int64_t microseconds, bool interval) : _microseconds(microseconds), _interval(interval) {}

    std::int64_t getMicroseconds() const { return _microseconds; }
    bool isInterval() const { return _interval; }
    std::time_t getTimeT() const;

    /// The CIM text form; a point in time is given in UTC.
    std::string str() const;

    friend bool operator==(const CmpiDateTime&, const CmpiDateTime&) = default;

private:
    std::int64_t _microseconds;
    bool _interval;
};

CmpiDateTime makeCmpiDateTime(std::time_t time);
CmpiDateTime makeCmpiDateTime(std::int64_t microseconds, bool interval);
/// Throws CmpiStatus (invalid parameter) unless the text is a CIM date-time.
CmpiDateTime makeCmpiDateTime(std::string_view text);
CmpiDateTime makeCurrentDateTime();

}  // namespace ZOK
