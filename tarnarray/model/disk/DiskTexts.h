#pragma once

#include <string>

#include "zokarray/TarnArrayPhysicalDisk.h"

namespace ZOK {

/// How the drive and its statistics report a missing disk: unlike the other classes, with no blank after the comma.
inline constexpr const char* driveNotFound =
    "getInstance,findPhysicalDiskInVector could not find drive based on serial # or location";

/// Where the disk is, for people.
inline std::string locationText(const TarnArrayPhysicalDisk& disk) {
    return pathsToUserStr(disk.getPaths(), disk.getBay());
}

}  // namespace ZOK
