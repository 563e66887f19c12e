// What each RAID level protects against.
#pragma once

#include <array>
#include <cstdint>

#include "arraydata/Codes.h"
#include "common/Table.h"

namespace ZOK {

struct Redundancy {
    FaultTolerance key;
    std::uint16_t data;     ///< The complete copies that are kept.
    std::uint16_t package;  ///< The disks that may fail.
};

inline constexpr std::array redundancies{
    Redundancy{FaultTolerance::Raid0, 1, 0},        Redundancy{FaultTolerance::Raid1, 2, 1},
    Redundancy{FaultTolerance::Raid10, 2, 1},       Redundancy{FaultTolerance::Raid4, 1, 1},
    Redundancy{FaultTolerance::Raid5, 1, 1},        Redundancy{FaultTolerance::Raid51, 2, 1},
    Redundancy{FaultTolerance::Raid6, 1, 2},        Redundancy{FaultTolerance::Raid50, 1, 2},
    Redundancy{FaultTolerance::Raid60, 1, 2},       Redundancy{FaultTolerance::Raid1Triple, 2, 1},
    Redundancy{FaultTolerance::Raid10Triple, 2, 1},
};

/// Null for a level that is not known.
constexpr const Redundancy* redundancyOf(FaultTolerance tolerance) {
    return findRow(redundancies, tolerance);
}

constexpr bool hasNoSinglePointOfFailure(FaultTolerance tolerance) {
    return tolerance > FaultTolerance::Raid0;
}

}  // namespace ZOK
