#include "model/disk/DiskPackage.h"

#include "common/Properties.h"
#include "common/Read.h"
#include "common/Text.h"
#include "core/ControllerIdentity.h"
#include "model/LocationKind.h"
#include "model/disk/DiskTexts.h"

namespace ZOK {

CmpiObjectPath ZOK_TADiskPhysicalPackage::getPath() const {
    return withClassKeys(newPath(), "Tag", concat(getClassName(), '-', identity().driveKey(getControllerNumber())));
}

CmpiInstance ZOK_TADiskPhysicalPackage::getInstance() const {
    const auto disk = findDisk();
    const std::string location = locationText(disk);
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addUnlessEmpty("SerialNumber", disk.getSerialNumber());
    instance.addProperty("ElementName", location);
    instance.addProperty("Name", location);
    instance.addUnlessEmpty("Manufacturer", disk.getManufacturer());
    instance.addUnlessEmpty("Model", disk.getModel());
    instance.addProperty("HotSwappable", disk.getIsHotSwappable());
    instance.addProperty("RemovalConditions", disk.getIsHotSwappable() ? RemovalConditions::RemovableWhenOnOrOff
                                                                       : RemovalConditions::RemovableWhenOff);
    instance.addProperty("PartNumber", notAvailable);
    instance.addProperty("Version", notAvailable);
    instance.addProperty("Description", "Tarn Array Disk Drive Physical Package");
    return instance;
}

CmpiObjectPath ZOK_TADiskDriveLocation::getPath() const {
    return withLocationKeys(
        newPath(), std::string(getClassName()),
        getSerialNumber().empty() ? identity().driveKey(getControllerNumber()) : stripWhitespace(getSerialNumber()));
}

CmpiInstance ZOK_TADiskDriveLocation::getInstance() const {
    const auto disk = findDisk();
    const std::string controllerModel = readOr(lastData(), &TarnArrayControllerData::getModel, "UNKNOWN");
    const std::string location = concat(controllerModel, " Physical Drive - ", locationText(disk));
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Caption", location);
    instance.addProperty("Description", location);
    instance.addProperty("ElementName", location);
    instance.addProperty("ElementLocationTag", std::to_string(disk.getBay()));
    instance.addProperty("ElementLocationTagDesc", LocationKind::Bay);
    return instance;
}

}  // namespace ZOK
