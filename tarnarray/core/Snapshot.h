// Each controller object keeps the state that change detection saw last. The model answers from that.
#pragma once

#include <cstdint>
#include <vector>

#include "zokarray/TarnArrayController.h"

namespace ZOK {

inline TarnArrayControllerData lastDataOf(const TarnArrayController& controller) {
    TarnArrayControllerData data;
    controller.getLastTAData(data);
    return data;
}

inline LogicalDiskList lastLogicalDisksOf(const TarnArrayController& controller) {
    LogicalDiskList drives;
    controller.getLastLogicalDisks(drives);
    return drives;
}

/// The disks or enclosures, each with its present paths noted as its last paths.
template <class Record>
RecordList<Record> withLastPaths(const RecordList<Record>& list) {
    std::vector<Record> records = list.toVector();
    for (Record& record : records) {
        record.setLastAllPhysicalPaths(record.getPaths());
    }
    return records;
}

/// The logical drives, each with its members among the disks noted as its last members.
LogicalDiskList withLastMembers(const LogicalDiskList& drives, const PhysicalDiskList& disks);

/// All that change detection stores in a controller object. Cheap to take and to put back.
struct Snapshot {
    static Snapshot of(const TarnArrayController& controller);
    void storeIn(TarnArrayController& controller) const noexcept;

    TarnArrayControllerData data;
    EnclosureList enclosures;
    PhysicalDiskList physicalDisks;
    LogicalDiskList logicalDisks;
    std::uint32_t controllerDataCount = 0;
    std::uint32_t diskVectorCount = 0;
};

}  // namespace ZOK
