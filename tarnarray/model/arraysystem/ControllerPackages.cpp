#include "model/arraysystem/ControllerPackages.h"

#include "common/Properties.h"
#include "common/Read.h"
#include "common/Text.h"
#include "core/ControllerIdentity.h"

namespace ZOK {
namespace {

using Data = TarnArrayControllerData;

/// A card without a serial number reports a placeholder, which does for a name only.
void addSerialNumberAndName(CmpiInstance& instance, const Data& data) {
    const auto serialNumber = tryRead(data, &Data::getControllerSerialNumber);
    if (serialNumber && !contains(*serialNumber, "NoSerialNum")) {
        instance.addProperty("SerialNumber", *serialNumber);
    }
    instance.addOptional("Name", serialNumber);
}

void addCardDetails(CmpiInstance& instance, const Data& data) {
    instance.addOptional("Manufacturer", tryRead(data, &Data::getManufacturer));
    instance.addOptional("Model", tryRead(data, &Data::getModel));
    instance.addProperty("PartNumber", notAvailable);
    instance.addProperty("Version", notAvailable);
    instance.addProperty("Description", "Host Based RAID Controller");
    instance.addProperty("RemovalConditions", RemovalConditions::NotApplicable);
}

}  // namespace

CmpiObjectPath ZOK_TAPhysicalPackage::getPath() const {
    return withClassKeys(newPath(), "Tag", controllerId());
}

CmpiInstance ZOK_TAPhysicalPackage::getInstance() const {
    const Data data = lastData();

    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ElementName", getControllerDisplayText(data));
    addSerialNumberAndName(instance, data);
    addCardDetails(instance, data);
    return instance;
}

CmpiObjectPath ZOK_TAArrayControllerPhysicalPackage::getPath() const {
    return withClassKeys(newPath(), "Tag", controllerId());
}

CmpiInstance ZOK_TAArrayControllerPhysicalPackage::getInstance() const {
    const Data data = lastData();

    auto instance = newInstance();
    instance.addKeyProperties();
    addSerialNumberAndName(instance, data);
    instance.addProperty("ElementName", getControllerDisplayText(data));
    addCardDetails(instance, data);
    return instance;
}

CmpiObjectPath ZOK_TAProduct::getPath() const {
    const Data data = lastData();

    auto path = newPath();
    path.addKey("IdentifyingNumber", concat(getClassName(), '-', getControllerNumber()));
    path.addKey("Name", readOr(data, &Data::getModel, "UNKNOWN"));
    path.addKey("Vendor", "CVN");
    path.addKey("Version", readOr(data, &Data::getFWVersion, "UNKNOWN"));
    return path;
}

CmpiInstance ZOK_TAProduct::getInstance() const {
    auto instance = newInstance();
    instance.addProperty("ElementName", getControllerDisplayText(lastData()));
    instance.addKeyProperties();
    return instance;
}

}  // namespace ZOK
