#include "model/disk/DiskFirmware.h"

#include <algorithm>

#include "common/Properties.h"
#include "common/Text.h"
#include "core/ControllerIdentity.h"

namespace ZOK {
namespace {

void addCarrierVersion(CmpiInstance& instance, std::int32_t revision) {
    instance.addProperty("MajorVersion", low16(revision));
    instance.addProperty("VersionString", std::to_string(std::max(revision, 0)));
}

}  // namespace

CmpiObjectPath DiskFirmware::getPath() const {
    return withInstanceId(newPath(), concat("CVQ:", getClassName(), '-', stripWhitespace(getSerialNumber())));
}

CmpiInstance DiskFirmware::getInstance() const {
    const auto disk = findDisk("getInstance, findPhysicalDiskInVector could not find drive based on serial #");
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Caption", _title);
    instance.addProperty("ElementName", _title);
    instance.addProperty("Name", _title);
    instance.addProperty("Description", _title);
    instance.addProperty("IsEntity", true);
    instance.addUnlessEmpty("Manufacturer", disk.getManufacturer());
    instance.addProperty("Classifications", uint16Array(Classification::Firmware));
    instance.addProperty("ClassificationDescriptions", stringArray(_title));
    addStatusHealthLast(instance, healthy(concat(_title, " Status: OK")));
    addVersion(instance, disk);
    instance.addProperty("TargetTypes", stringArray(disk.getModel()));
    if (!disk.getModel().empty()) {
        addIdentityInfo(instance, "CVQ:" + disk.getModel(), "Storage Device");
    }
    return instance;
}

void ZOK_TADiskDriveFirmware::addVersion(CmpiInstance& instance, const TarnArrayPhysicalDisk& disk) const {
    instance.addUnlessEmpty("VersionString", disk.getFirmWareRevision());
    addVersionParts(instance, disk.getFirmWareRevision());
}

void ZOK_TATarnDriveCarrierAppFirmware::addVersion(CmpiInstance& instance, const TarnArrayPhysicalDisk& disk) const {
    addCarrierVersion(instance, disk.getTarnCarrierAppFWRev());
}

void ZOK_TATarnDriveCarrierBootldrFirmware::addVersion(CmpiInstance& instance,
                                                       const TarnArrayPhysicalDisk& disk) const {
    addCarrierVersion(instance, disk.getTarnCarrierBootLoaderFWRev());
}

}  // namespace ZOK
