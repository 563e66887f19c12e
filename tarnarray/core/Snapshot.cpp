#include "core/Snapshot.h"

namespace ZOK {

LogicalDiskList withLastMembers(const LogicalDiskList& drives, const PhysicalDiskList& disks) {
    std::vector<TarnArrayLogicalDisk> records = drives.toVector();
    for (TarnArrayLogicalDisk& drive : records) {
        drive.setLastAllPhysicalDisks(drive.logicalToAllPhysicals(disks));
    }
    return records;
}

Snapshot Snapshot::of(const TarnArrayController& controller) {
    return {
        .data = lastDataOf(controller),
        .enclosures = controller.getLastAllEnclosures(),
        .physicalDisks = controller.getLastAllPhysicalDisks(),
        .logicalDisks = lastLogicalDisksOf(controller),
        .controllerDataCount = controller.getConsumedControllerDataCount(),
        .diskVectorCount = controller.getConsumedDiskVectorCount(),
    };
}

void Snapshot::storeIn(TarnArrayController& controller) const noexcept {
    controller.setLastTAData(data);
    controller.setLastAllEnclosures(enclosures);
    controller.setLastAllPhysicalDisks(physicalDisks);
    controller.setLastLogicalDisks(logicalDisks);
    controller.setConsumedControllerDataCount(controllerDataCount);
    controller.setConsumedDiskVectorCount(diskVectorCount);
}

}  // namespace ZOK
