#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "arraydata/Readings.h"

namespace ZOK::description {

enum class IdentifyOutcome { Ok, Fails, Throws };

struct Controller {
    readings::Controller data;
    std::vector<readings::License> licenses;
    std::vector<readings::Enclosure> enclosures;
    std::vector<readings::LogicalDrive> logicalDrives;
    std::vector<readings::Disk> disks;

    /// The names of the controller's functions that throw.
    std::vector<std::string_view> failingReads;
    IdentifyOutcome identify = IdentifyOutcome::Ok;
};

}  // namespace ZOK::description
