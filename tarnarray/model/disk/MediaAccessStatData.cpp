#include "model/disk/MediaAccessStatData.h"

#include <array>

#include "common/Text.h"
#include "model/disk/DiskTexts.h"

namespace ZOK {
namespace {

/// In the order of DiskStatistics.
constexpr std::array counterProperties{
    "AbortedCommands",
    "BadTargetErrors",
    "ECCRecoveredReadErrors",
    "FormatErrors",
    "HardReadErrors",
    "HardWriteErrors",
    "HardwareErrors",
    "HotPlugCount",
    "MediaFailures",
    "NotReadyErrors",
    "OtherTimeOuts",
    "SCSIBusFaults",
    "SectorsRead",
    "SectorsWritten",
    "SeekCount",
    "SeekErrors",
    "SpinUpErrors",
    "DRQTimeOuts",
    "RetryRecoveredReadErrors",
    "RetryRecoveredWriteErrors",
    "FailedReadRecovers",
    "FailedWriteRecovers",
    "ServiceHours",
};
static_assert(counterProperties.size() == std::tuple_size_v<DiskStatistics>);

}  // namespace

CmpiObjectPath ZOK_TAMediaAccessStatData::getPath() const {
    return withInstanceId(newPath(), concat(getClassName(), '-', identity().key()));
}

CmpiInstance ZOK_TAMediaAccessStatData::getInstance() const {
    const auto disk = findDisk(driveNotFound);
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("SampleInterval", makeCmpiDateTime(0, /*interval=*/true));
    instance.addProperty("ElementName", locationText(disk));
    const DiskStatistics counters = disk.getDiskStatistics();
    for (std::size_t i = 0; i < counters.size(); ++i) {
        if (counters[i] != counterNotReported) {
            instance.addProperty(counterProperties[i], counters[i]);
        }
    }
    return instance;
}

}  // namespace ZOK
