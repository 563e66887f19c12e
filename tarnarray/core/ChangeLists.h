#pragma once

#include <vector>

#include "zokarray/TarnArrayController.h"

namespace ZOK {

/// What change detection found on one controller in one pass. A removed record is as it was last seen; every other
/// is as it is now.
struct ChangeLists {
    EnclosureList currentEnclosures;
    std::vector<TarnArrayEnclosure> newEnclosures;
    std::vector<TarnArrayEnclosure> removedEnclosures;
    std::vector<TarnArrayEnclosure> pathChangedEnclosures;

    LogicalDiskList currentLogicalDisks;
    std::vector<TarnArrayLogicalDisk> newLogicalDisks;
    std::vector<TarnArrayLogicalDisk> removedLogicalDisks;

    PhysicalDiskList currentPhysicalDisks;
    std::vector<TarnArrayPhysicalDisk> newPhysicalDisks;
    std::vector<TarnArrayPhysicalDisk> removedPhysicalDisks;
    std::vector<TarnArrayPhysicalDisk> configChangedPhysicalDisks;
    std::vector<TarnArrayPhysicalDisk> spareStateChangedPhysicalDisks;
    std::vector<TarnArrayPhysicalDisk> pathChangedPhysicalDisks;
};

}  // namespace ZOK
