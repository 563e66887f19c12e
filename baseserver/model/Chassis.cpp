/*
 * Describes a chassis from two records, in one of two forms. Whether the system record is an
 * IronKite decides the form, and path and instance ask the same question, so that the key and the
 * properties belong together. Values are read one by one, and one that cannot be read affects only
 * the properties built from it. The package association adds the platform's GUID.
 */
#include "model/Chassis.h"

#include "common/Properties.h"

namespace ZOK {
namespace {

// Chassis types.
constexpr int rackMountChassis = 23;
// Compared with the chassis type in describeServer to choose the package type.
constexpr int bladeChassis = 28;

enum class PackageType : std::uint16_t { ChassisFrame = 3, Blade = 16 };
enum class RackMountable : std::uint16_t { Yes = 1, No = 2 };

constexpr const char* serverCaption = "Physical Package for this system";

// The bay is what lies above the low 24 bits: 0x03000012 gives "3". The unsigned type makes the
// shift fill with zeros, so a set top bit cannot turn the bay negative.
std::string bayIn(unsigned oemInformation) {
    constexpr int bayShift = 24;
    return std::to_string(oemInformation >> bayShift);
}

// An empty text adds no property, rather than a list holding one empty entry.
void addAsList(CmpiInstance& instance, const char* name, const std::string& text) {
    if (!text.empty()) {
        instance.addProperty(name, stringArray(text));
    }
}

}  // namespace

CmpiObjectPath ZOK_ComputerSystemChassis::getPath() const {
    auto path = newPath();
    path.addKey("CreationClassName", getClassName());
    // A plain server has the fixed tag "1". A blade is told apart by its bay, and its path has no
    // Tag when the OEM information cannot be read.
    if (!isIronKite(_system)) {
        path.addKey("Tag", "1");
    } else if (const auto oemInformation = tryRead(_blade, &BladeRecord::getChassisOEMInformation)) {
        path.addKey("Tag", bayIn(*oemInformation));
    }
    return path;
}

CmpiInstance ZOK_ComputerSystemChassis::getInstance() const {
    auto instance = newInstance();
    if (isIronKite(_system)) {
        describeBlade(instance);
    } else {
        describeServer(instance);
    }
    return instance;
}

void ZOK_ComputerSystemChassis::describeBlade(CmpiInstance& instance) const {
    const auto productName = tryRead(_blade, &BladeRecord::getChassisProductName);
    // The class name stands in for a missing product name in ElementName and Description, while
    // Name gets the optional itself.
    const std::string elementName = productName.value_or(std::string(getClassName()));

    instance.addProperty("ElementName", elementName);
    instance.addOptional("Name", productName);
    instance.addProperty("Description", elementName);
    instance.addOptional("Manufacturer", tryRead(_blade, &BladeRecord::getManufacturer));
    if (const auto oemInformation = tryRead(_blade, &BladeRecord::getChassisOEMInformation)) {
        log().info("BladeBay=%08x", *oemInformation);
        log().info("OEMInformation=%s", bayIn(*oemInformation).c_str());
        // Under the same condition as in getPath, because without the OEM information the path has
        // no Tag to take over.
        instance.addKeyProperty("Tag");
    }
    instance.addOptional("SerialNumber", tryRead(_blade, &BladeRecord::getChassisSerialNumber));
    instance.addOptional("ProductID", tryRead(_blade, &BladeRecord::getChassisSKUNumber));
    instance.addOptional("Model", tryRead(_blade, &BladeRecord::getChassisVersion));
    instance.addOptional<std::uint16_t>("ChassisPackageType", tryRead(_blade, &BladeRecord::getChassisType));
}

void ZOK_ComputerSystemChassis::describeServer(CmpiInstance& instance) const {
    const auto productName = tryRead(_system, &SystemRecord::getSystemProductName);
    // Kept as an optional, since both comparisons at the end must also work without a type. The
    // same getter is read again as text for ChassisTypeDescription.
    const auto type = tryRead<int>(_system, &SystemRecord::getChassisType);

    instance.addProperty("Caption", serverCaption);
    instance.addProperty("Description", serverCaption);
    instance.addProperty("ElementName", productName.value_or(std::string(getClassName())));
    instance.addOptional("Name", productName);
    instance.addProperty("OperationalStatus", uint16Array(OperationalStatus::Ok));
    instance.addProperty("StatusDescriptions", stringArray("System is Functional"));
    instance.addProperty("Status", "OK");
    instance.addProperty("HealthState", Health::Ok);
    instance.addKeyProperty("Tag");
    instance.addOptional("UserTracking", tryRead(_system, &SystemRecord::getSystemAssetTag));
    instance.addKeyProperty("CreationClassName");
    instance.addOptional("Manufacturer", tryRead(_system, &SystemRecord::getManufacturer));
    instance.addOptional("Model", productName);
    instance.addOptional("ProductID", tryRead(_system, &SystemRecord::getSystemProductID));
    instance.addOptional("SerialNumber", tryRead(_system, &SystemRecord::getSystemSerialNumber));
    // An unreadable virtual serial number or UUID ends up as no property, by way of the empty-text
    // check in addAsList.
    addAsList(instance, "VirtualSerialNumber", readOr(_system, &SystemRecord::getSystemVirtualSerialNumber));
    addAsList(instance, "VirtualUUID", readOr(_system, &SystemRecord::getSystemVirtualUUID));
    instance.addOptional<std::uint16_t>("TPMModule", tryRead(_system, &SystemRecord::getTPMStatus));
    instance.addOptional("Version", tryRead(_system, &SystemRecord::getSystemHWVersion));
    instance.addProperty("PoweredOn", true);
    instance.addProperty("RemovalConditions", RemovalConditions::NotApplicable);
    instance.addOptional<std::uint16_t>("ChassisPackageType", type);
    instance.addOptional("ChassisTypeDescription", tryRead<std::string>(_system, &SystemRecord::getChassisType));
    // An empty optional equals no number, so an unread type counts as a chassis frame that is not
    // rack-mountable. Type 23 gives ChassisFrame and Yes, type 28 gives Blade and No.
    instance.addProperty("PackageType", type == bladeChassis ? PackageType::Blade : PackageType::ChassisFrame);
    instance.addProperty("RackMountable", type == rackMountChassis ? RackMountable::Yes : RackMountable::No);
}

CmpiInstance ZOK_ComputerSystemPackage::getInstance() const {
    auto instance = Association::getInstance();
    // The GUID was read when the association was built, so a request does not touch the system
    // record.
    instance.addOptional("PlatformGUID", _platformGuid);
    return instance;
}

}  // namespace ZOK
