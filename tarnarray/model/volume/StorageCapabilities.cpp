#include "model/volume/StorageCapabilities.h"

#include <algorithm>

#include "common/Read.h"
#include "common/Text.h"

namespace ZOK {
namespace {

constexpr std::uint16_t storagePoolElement = 5;

/// By the PCI slot number, where the pools go by the physical location.
std::string placeOf(const TarnArrayControllerData& data, int controllerNumber) {
    const auto slot = tryRead(data, &TarnArrayControllerData::getPCISlotNumber);
    if (!slot) {
        return concat("UNKNOWN-", controllerNumber);
    }
    if (*slot > 0) {
        return concat("in Slot ", *slot);
    }
    return concat(*slot == 0 ? "Embedded " : "External ", controllerNumber);
}

}  // namespace

std::string ZOK_TAStorageCapabilities::arraySuffix(std::string_view separator) const {
    return _arrayId.empty() ? std::string() : concat(separator, _arrayId);
}

CmpiObjectPath ZOK_TAStorageCapabilities::getPath() const {
    return withInstanceId(newPath(), concat(getClassName(), '-', getControllerNumber(), arraySuffix("-")));
}

CmpiInstance ZOK_TAStorageCapabilities::getInstance() const {
    const auto dataDisks = std::ranges::count(getController()->getLastAllPhysicalDisks(), DiskConfiguration::Data,
                                              &TarnArrayPhysicalDisk::getConfiguration);
    // A mirror takes an even number of disks; surviving one failure takes two disks, and two failures four.
    const std::uint16_t copies = dataDisks % 2 == 0 ? 2 : 1;
    const std::uint16_t failuresSurvived = low16(std::min<std::ptrdiff_t>(dataDisks / 2, 2));

    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ElementName",
                         concat("Tarn Array ", placeOf(lastData(), getControllerNumber()), arraySuffix(": Array ")));
    instance.addProperty("ElementType", storagePoolElement);
    instance.addProperty("DeltaReservationDefault", std::uint16_t{0});
    instance.addProperty("DeltaReservationMax", std::uint16_t{0});
    instance.addProperty("DeltaReservationMin", std::uint16_t{0});
    instance.addProperty("DataRedundancyDefault", copies);
    instance.addProperty("DataRedundancyMax", copies);
    instance.addProperty("DataRedundancyMin", std::uint16_t{1});
    instance.addProperty("NoSinglePointOfFailure", failuresSurvived > 0);
    instance.addProperty("NoSinglePointOfFailureDefault", failuresSurvived > 0);
    instance.addProperty("PackageRedundancyDefault", failuresSurvived);
    instance.addProperty("PackageRedundancyMax", failuresSurvived);
    instance.addProperty("PackageRedundancyMin", std::uint16_t{0});
    return instance;
}

}  // namespace ZOK
