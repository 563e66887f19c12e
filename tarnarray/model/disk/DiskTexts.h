// The texts that the classes of disks and enclosures share.
#pragma once

#include <string>
#include <string_view>

#include "common/Properties.h"
#include "zokarray/TarnArrayEnclosure.h"
#include "zokarray/TarnArrayPhysicalDisk.h"

namespace ZOK {

/// How the drive and its statistics report a missing disk: unlike the other classes, with no blank after the comma.
inline constexpr const char* driveNotFound =
    "getInstance,findPhysicalDiskInVector could not find drive based on serial # or location";

constexpr std::string_view orNotAvailable(std::string_view text) {
    return text.empty() ? notAvailable : text;
}

/// Where the disk is, for people.
inline std::string locationText(const TarnArrayPhysicalDisk& disk) {
    return pathsToUserStr(disk.getPaths(), disk.getBay());
}

inline std::string locationText(const TarnArrayEnclosure& enclosure) {
    return pathsToUserStr(enclosure.getPaths(), noBay);
}

}  // namespace ZOK
