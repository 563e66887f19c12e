#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "serverdata/Readings.h"

namespace ZOK::description {

enum class Outcome { Ok, Fails, Throws, OutOfMemory };

/// How each operation of libzoksystem and libzokfirmware ends.
struct BaseServerFaults {
    Outcome openSystem{};
    Outcome readSystem{};
    Outcome firstBlade{};
    Outcome nextBlade{};
    Outcome refreshSolution{};
    Outcome updateOsStatus{};
    Outcome openLeds{};
    Outcome firstLed{};
    Outcome nextLed{};
    Outcome openFirmware{};
    Outcome firstFirmware{};
    Outcome nextFirmware{};
};

/// Acts an outcome out: it throws, or tells whether the operation works.
inline bool works(Outcome outcome) {
    if (outcome == Outcome::Throws) {
        throw std::runtime_error("server access failed");
    }
    if (outcome == Outcome::OutOfMemory) {
        throw std::bad_alloc();
    }
    return outcome == Outcome::Ok;
}

/// One step of a walk: 0 when it filled the record with the reading at `position` and moved on.
template <class Reading, class Record>
int walk(Outcome outcome, const std::vector<Reading>& readings, std::size_t& position, Record& record) {
    if (!works(outcome) || position >= readings.size()) {
        return -1;
    }
    record = Record(readings[position++]);
    return 0;
}

}  // namespace ZOK::description
