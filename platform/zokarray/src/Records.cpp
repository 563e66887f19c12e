#include <algorithm>

#include "RecordIndex.h"

namespace ZOK {

DiskStatistics TarnArrayPhysicalDisk::getDiskStatistics() const {
    DiskStatistics unreported;
    unreported.fill(counterNotReported);
    return now().statistics.value_or(unreported);
}

std::string TarnArrayPhysicalDisk::diskLastFailureReasonToStr(std::int32_t reason) {
    return reason == 0 ? "None" : "Reason " + std::to_string(reason);
}

std::int32_t TarnArrayLogicalDisk::getReplacedDiskID(std::int32_t spareId) const {
    const auto found = std::ranges::find(now().activeSpares, spareId, &readings::ActiveSpare::spare);
    return found == now().activeSpares.end() ? noReplacedDisk : found->replaces;
}

std::vector<TarnArrayPhysicalDisk> TarnArrayLogicalDisk::logicalToAllPhysicals(const PhysicalDiskList& disks) const {
    std::vector<int> positions;
    for (const auto* ids : {&now().dataDisks, &now().spareDisks}) {
        for (const std::int32_t id : *ids) {
            disks.index().findDisks(id, positions);
        }
    }
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

    std::vector<TarnArrayPhysicalDisk> members;
    members.reserve(positions.size());
    for (const int position : positions) {
        members.push_back(disks[position]);
    }
    return members;
}

}  // namespace ZOK
