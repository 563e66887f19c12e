/*
 * Publishes system firmware images and their links to the computer system. ZOK_SystemFirmware
 * keeps a firmware record and calls its getters on each getInstance; a field that cannot be read
 * leaves its property out or takes a fallback. SystemFirmwareAssociation puts a log line before
 * each call to Association, and ZOK_SystemElementFirmwareIdentity adds to that result whether its
 * image is the active one.
 */
#include "model/SystemFirmware.h"

#include <array>

#include "common/Properties.h"
#include "common/Read.h"
#include "common/Table.h"
#include "common/Text.h"

namespace ZOK {
namespace {

struct FirmwareKind {
    int key;  ///< the boot indicator
    Classification classification;
    const char* description;
};

constexpr std::array firmwareKinds{
    FirmwareKind{bootsLegacy, Classification::BiosFCode, "System Firmware"},
    FirmwareKind{bootsUefi, Classification::Firmware, "Unified Extensible Firmware Interface(UEFI)"},
};

/// An unknown kind still gets its element in each array, unset.
void addClassification(CmpiInstance& instance, int bootIndicator) {
    // Made with one element each before the lookup, so the arrays keep the same length and index 0
    // of one describes index 0 of the other.
    auto classifications = makeCmpiArray(1, CMPI_uint16);
    auto descriptions = makeCmpiArray(1, CMPI_string);
    if (const FirmwareKind* kind = findRow(firmwareKinds, bootIndicator)) {
        classifications.setElementAt(0, kind->classification);
        descriptions.setElementAt(0, kind->description);
    }
    instance.addProperty("Classifications", std::move(classifications));
    instance.addProperty("ClassificationDescriptions", std::move(descriptions));
}

}  // namespace

CmpiObjectPath ZOK_SystemFirmware::getPath() const {
    log().info("getPath()");
    auto path = newPath();
    // Number 1 gives CVQ:ZOK_SystemFirmware:1, so the ID follows the number passed to the
    // constructor and not the firmware's version.
    path.addKey("InstanceID", concat("CVQ:", getClassName(), ':', _number));
    return path;
}

CmpiInstance ZOK_SystemFirmware::getInstance() const {
    log().info("getInstance()");
    const auto name = tryRead(_firmware, &FirmwareRecord::getSFWElementName);

    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("HealthState", Health::Ok);
    instance.addProperty("Manufacturer", "CVN");
    instance.addProperty("IsEntity", true);
    // An indicator that cannot be read counts as legacy and yields BiosFCode, while one that reads
    // but has no row leaves the element unset.
    addClassification(instance, readOr(_firmware, &FirmwareRecord::getSFWBootIndicator, bootsLegacy));
    instance.addProperty("OperationalStatus", uint16Array(OperationalStatus::Ok));
    instance.addProperty("StatusDescriptions", stringArray("System Firmware Status: OK"));
    instance.addOptional("Caption", tryRead(_firmware, &FirmwareRecord::getSFWCaption));
    instance.addOptional("Name", name);
    instance.addOptional("ElementName", name);
    instance.addOptional("Description", name);
    // The version parts come from a field of their own, yet they are added just when the version
    // string was read.
    if (const auto version = tryRead(_firmware, &FirmwareRecord::getSFWVersion)) {
        instance.addProperty("VersionString", *version);
        addVersionParts(instance, readOr(_firmware, &FirmwareRecord::getSFWMajminVersion));
    }
    // The value and its type pair by index, so they are set together or not at all.
    if (const auto family = tryRead(_firmware, &FirmwareRecord::getSFWIdentityInfo)) {
        instance.addProperty("IdentityInfoValue", stringArray(*family));
        instance.addProperty("IdentityInfoType", stringArray("CIM:SoftwareFamily"));
    }
    if (const auto released = tryRead(_firmware, &FirmwareRecord::getSFWReleaseDate)) {
        instance.addProperty("ReleaseDate", makeCmpiDateTime(*released));
    }
    return instance;
}

CmpiObjectPath SystemFirmwareAssociation::getPath() const {
    log().info("getPath()");
    return Association::getPath();
}

CmpiInstance SystemFirmwareAssociation::getInstance() const {
    log().info("getInstance()");
    return Association::getInstance();
}

CmpiObjectPath SystemFirmwareAssociation::getAssociatedPath(const CmpiObjectPath& path) const {
    log().info("getAssociatedPath()");
    return Association::getAssociatedPath(path);
}

// Reads the active flag here and keeps only the result, so the record may be gone by the time
// getInstance runs. An unreadable flag counts as active.
ZOK_SystemElementFirmwareIdentity::ZOK_SystemElementFirmwareIdentity(const Logger& log, std::string_view ns,
                                                                     const FirmwareRecord& record,
                                                                     const CmpiObjectPath& system,
                                                                     const CmpiObjectPath& firmware)
    : SystemFirmwareAssociation(log, ns, "ZOK_SystemElementFirmwareIdentity", {"Antecedent", firmware},
                                {"Dependent", system}),
      _active(readOr(record, &FirmwareRecord::getSFWActive, true)) {}

CmpiInstance ZOK_SystemElementFirmwareIdentity::getInstance() const {
    using enum SoftwareStatus;
    auto instance = SystemFirmwareAssociation::getInstance();
    instance.addProperty("UpgradeCondition", UpgradeCondition::OwnerUpgradeable);
    // An active image gives Installed and Current, another one Installed and FallBack.
    instance.addProperty("ElementSoftwareStatus", uint16Array(Installed, _active ? Current : FallBack));
    return instance;
}

}  // namespace ZOK
