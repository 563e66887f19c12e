/*
 * Turns the stored version, index and product name of a programmable-logic device into a CIM
 * instance. The chassis flag picks one of two sets of wording, and the texts are put together anew
 * for each request, with nothing changed in the object. The element association adds its status
 * values to what the base class supplies.
 */
#include "model/CPLDFirmware.h"

#include "common/Properties.h"
#include "common/Text.h"

namespace ZOK {
namespace {

// Text pieces that getInstance puts around the product name or in front of the index.
struct Wording {
    const char* beforeProduct;
    const char* afterProduct;
    const char* category;
    const char* classification;
};

// Clients know these texts with their stray blanks.
constexpr Wording backplaneDevice{
    .beforeProduct = "KX-",
    .afterProduct = " Backplane Programmable Logic Device",
    .category = "KX-Backplane Programmable Logic Device:",
    .classification = "KX-Backplane Programmable Logic Device  Firmware",
};
constexpr Wording systemDevice{
    .beforeProduct = " System Programmable Logic Device(",
    .afterProduct = ")",
    .category = "System Programmable Logic Device:",
    .classification = "System Programmable Logic Device CPLD Firmware",
};

}  // namespace

ZOK_CPLDFirmware::ZOK_CPLDFirmware(const Logger& log, std::string_view ns, std::string cpldFirmwareVersion, int index,
                                   bool kxChassisCPLD, std::string productName)
    : CmpiManagedInstance(log, ns, "ZOK_CPLDFirmware"),
      _cpldFirmwareVersion(std::move(cpldFirmwareVersion)),
      _index(index),
      _kxChassisCPLD(kxChassisCPLD),
      _productName(std::move(productName)) {
    // The members are logged because the parameters they came from have been moved from; `this->`
    // is needed since the parameter `log` hides the method.
    this->log().info("cpldFirmwareVersion:%s", _cpldFirmwareVersion.c_str());
    this->log().info("kxChassisCPLD:%d", _kxChassisCPLD);
    this->log().info("product name:%s", _productName.c_str());
}

CmpiObjectPath ZOK_CPLDFirmware::getPath() const {
    auto path = newPath();
    // The index is the only part that differs between devices: two devices with the same index
    // would share one path.
    path.addKey("InstanceID", concat("CVQ:", getClassName(), ':', _index));
    return path;
}

CmpiInstance ZOK_CPLDFirmware::getInstance() const {
    const Wording& wording = _kxChassisCPLD ? backplaneDevice : systemDevice;
    // With product "P1" and index 0, a backplane device becomes "KX-P1 Backplane Programmable
    // Logic Device" and its name ends in ":0"; a system device becomes " System Programmable Logic
    // Device(P1)", leading blank included.
    const std::string device = concat(wording.beforeProduct, _productName, wording.afterProduct);
    const std::string name = concat(device, ':', _index);

    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Name", name);
    instance.addProperty("Caption", name);
    instance.addProperty("ElementName", name);
    instance.addProperty("HealthState", Health::Ok);
    instance.addProperty("Status", "OK");
    instance.addProperty("OperationalStatus", uint16Array(OperationalStatus::Ok));
    instance.addProperty("StatusDescriptions", stringArray(device + " firmware is installed properly"));
    instance.addProperty("Description", device);
    // For index 0 the category text ends in "Device:0"; the product appears only in the first
    // value, as "CVQ:P1".
    addIdentityInfo(instance, "CVQ:" + _productName, concat(wording.category, _index));
    // This text does not depend on the wording: product "P1" with version "5" gives "P1 System
    // CPLD 5" for both kinds of device.
    instance.addProperty("VersionString", concat(_productName, " System CPLD ", _cpldFirmwareVersion));
    instance.addProperty("IsEntity", true);
    instance.addProperty("Manufacturer", "Corvane Company");
    instance.addProperty("Classifications", uint16Array(Classification::Firmware));
    instance.addProperty("ClassificationDescriptions", stringArray(wording.classification));
    return instance;
}

CmpiInstance ZOK_CPLDElementFirmwareIdentity::getInstance() const {
    auto instance = Association::getInstance();
    instance.addProperty("UpgradeCondition", UpgradeCondition::OwnerUpgradeable);
    instance.addProperty("ElementSoftwareStatus", uint16Array(SoftwareStatus::Current, SoftwareStatus::Installed));
    return instance;
}

}  // namespace ZOK
