#include "model/volume/StorageSetting.h"

#include "common/Text.h"
#include "model/volume/Redundancy.h"

namespace ZOK {
namespace {

constexpr std::uint16_t notChangeable = 0;

/// Settings state no goals for the triple mirrors, though their volumes report a redundancy.
constexpr FaultTolerance lastLevelWithGoals = FaultTolerance::Raid60;

}  // namespace

CmpiObjectPath ZOK_TAStorageSetting::getPath() const {
    return withInstanceId(newPath(), concat(getClassName(), '-', getSerialNumber()));
}

CmpiInstance ZOK_TAStorageSetting::getInstance() const {
    const FaultTolerance tolerance = findDrive().getTolerance();
    const Redundancy* redundancy = redundancyOf(tolerance);

    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ChangeableType", notChangeable);
    instance.addProperty("DeltaReservationGoal", std::uint8_t{0});
    instance.addProperty("DeltaReservationMax", std::uint8_t{0});
    instance.addProperty("DeltaReservationMin", std::uint8_t{0});
    instance.addProperty("ElementName", TarnArrayLogicalDisk::toleranceToStr(tolerance));
    instance.addProperty("NoSinglePointOfFailure", hasNoSinglePointOfFailure(tolerance));
    if (redundancy != nullptr && tolerance <= lastLevelWithGoals) {
        instance.addProperty("DataRedundancyGoal", redundancy->data);
        instance.addProperty("DataRedundancyMax", redundancy->data);
        instance.addProperty("DataRedundancyMin", redundancy->data);
        instance.addProperty("PackageRedundancyGoal", redundancy->package);
        instance.addProperty("PackageRedundancyMax", redundancy->package);
        instance.addProperty("PackageRedundancyMin", redundancy->package);
    }
    return instance;
}

}  // namespace ZOK
