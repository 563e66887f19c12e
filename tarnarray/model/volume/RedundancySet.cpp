#include "model/volume/RedundancySet.h"

#include "common/Text.h"

namespace ZOK {
namespace {

constexpr std::uint16_t noLoadBalancing = 2;
constexpr std::uint16_t limitedSparing = 5;

}  // namespace

CmpiObjectPath ZOK_TAStorageRedundancySet::getPath() const {
    return withInstanceId(newPath(), concat(getClassName(), '-', getSerialNumber()));
}

CmpiInstance ZOK_TAStorageRedundancySet::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ElementName", "Storage Redundancy Set");
    instance.addProperty("RedundancyStatus", _status);
    instance.addProperty("LoadBalanceAlgorithm", noLoadBalancing);
    instance.addProperty("MinNumberNeeded", std::uint32_t{0});
    instance.addProperty("MaxNumberSupported", std::uint32_t{0});
    instance.addProperty("TypeOfSet", uint16Array(limitedSparing));
    return instance;
}

void ZOK_TAStorageRedundancySet::manageDynamic(bool indicationsActive) {
    logManageDynamic(log(), indicationsActive);

    const auto drive = lastDrive();
    const bool spareAvailable = drive && drive->getAtLeastOneSpareAvailable();
    const auto status = spareAvailable ? RedundancyStatus::FullyRedundant : RedundancyStatus::RedundancyLost;
    if (status != _status) {
        log().info("Redundancy State change, Old: %d New: %d", low16(_status), low16(status));
        if (indicationsActive) {
            log().info("Send Redundancy State change, Old: %d New: %d", low16(_status), low16(status));
        }
        _status = status;
    }
}

}  // namespace ZOK
