#include "model/disk/StorageEnclosure.h"

#include <array>

#include "common/Properties.h"
#include "common/Table.h"
#include "common/Text.h"
#include "model/LocationKind.h"
#include "model/arraysystem/ArraySystem.h"
#include "model/disk/DiskTexts.h"

namespace ZOK {
namespace {

/// Whether an enclosure is inside the server.
struct Placement {
    std::uint16_t code;
    std::string_view name;
};
constexpr Placement unknownPlacement{0, "Unknown"};
constexpr Placement internal{1, "Internal"};
constexpr Placement external{2, "External"};

/// Port names such as "1I" and "2E" tell; one internal port is enough.
Placement placementIn(std::string_view textWithPorts) {
    if (contains(textWithPorts, "I")) {
        return internal;
    }
    return contains(textWithPorts, "E") || contains(textWithPorts, "X") ? external : unknownPlacement;
}

struct OverallStatus {
    OperationalStatus operational;
    Health health;
};
constexpr OverallStatus unknownStatus{OperationalStatus::Unknown, Health::Unknown};
constexpr std::array overallStatuses{
    Entry{EnclosureStatus::Ok, OverallStatus{OperationalStatus::Ok, Health::Ok}},
    Entry{EnclosureStatus::Degraded, OverallStatus{OperationalStatus::Degraded, Health::Degraded}},
    Entry{EnclosureStatus::Failed, OverallStatus{OperationalStatus::Error, Health::MajorFailure}},
};

}  // namespace

CmpiObjectPath ZOK_TAStorageEnclosure::getPath() const {
    return withClassKeys(newPath(), "Tag", key());
}

CmpiInstance ZOK_TAStorageEnclosure::getInstance() const {
    const auto enclosure = findEnclosure();
    const std::string location = locationText(enclosure);
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("SerialNumber", orNotAvailable(enclosure.getSerialNumber()));
    instance.addProperty("ElementName", location);
    instance.addProperty("Name", location);
    instance.addProperty("Manufacturer", orNotAvailable(enclosure.getManufacturer()));
    instance.addProperty("Model", orNotAvailable(enclosure.getModel()));
    instance.addProperty("PartNumber", notAvailable);
    instance.addProperty("Version", notAvailable);
    instance.addProperty("Description", "Tarn Array Enclosure Physical Package");
    instance.addProperty("RemovalConditions", RemovalConditions::NotApplicable);
    instance.addProperty("Location", placementIn(location).code);
    return instance;
}

CmpiObjectPath ZOK_TAStorageEnclosureLocation::getPath() const {
    return withLocationKeys(newPath(), std::string(getClassName()), key());
}

CmpiInstance ZOK_TAStorageEnclosureLocation::getInstance() const {
    const auto enclosure = findEnclosure();
    const std::string location = locationText(enclosure);
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Caption", location);
    instance.addProperty("Description", location);
    instance.addProperty("ElementName", location);
    instance.addProperty("ElementLocationTag", placementIn(pathsToPortStr(enclosure.getPaths())).name);
    instance.addProperty("ElementLocationTagDesc", LocationKind::Placement);
    return instance;
}

CmpiObjectPath ZOK_TAStorageEnclosureProcessor::getPath() const {
    return withClassKeys(newPath(), "Name", key());
}

CmpiInstance ZOK_TAStorageEnclosureProcessor::getInstance() const {
    const auto enclosure = findEnclosure();
    const OverallStatus overall = lookUp(overallStatuses, enclosure.getOverallStatus(), unknownStatus);
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("NameFormat", "Other");
    instance.addProperty("ElementName", locationText(enclosure));
    instance.addProperty("IdentifyingDescriptions", stringArray("Other Vendor Specific Name"));
    instance.addProperty("OtherIdentifyingInfo",
                         stringArray(concat(pathsToPortStr(enclosure.getPaths()), ':', enclosure.getBoxNumber())));
    instance.addProperty("HealthState", overall.health);
    instance.addProperty("OperationalStatus",
                         uint16Array(overall.operational, enclosure.getFanStatus(), enclosure.getPowerSupplyStatus(),
                                     enclosure.getTempSensorStatus()));
    addFixedEnabledState(instance);
    instance.addProperty("Dedicated", uint16Array(Dedicated::Other));
    instance.addProperty("OtherDedicatedDescriptions", stringArray("SDE"));
    return instance;
}

CmpiObjectPath ZOK_TAEnclosureFirmware::getPath() const {
    return withInstanceId(newPath(), concat("CVQ:", getClassName(), '-', key()));
}

CmpiInstance ZOK_TAEnclosureFirmware::getInstance() const {
    constexpr std::string_view title = "Storage Enclosure Processor Firmware";
    const auto enclosure = findEnclosure();
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Caption", title);
    instance.addProperty("Name", title);
    instance.addProperty("Description", title);
    instance.addUnlessEmpty("Manufacturer", enclosure.getManufacturer());
    instance.addProperty("Classifications", uint16Array(Classification::Firmware));
    instance.addProperty("ClassificationDescriptions", stringArray(title));
    instance.addUnlessEmpty("VersionString", enclosure.getFWVersion());
    addVersionParts(instance, enclosure.getFWVersion());
    instance.addProperty("IsEntity", true);
    if (const std::string& model = enclosure.getModel(); !model.empty()) {
        instance.addProperty("ElementName", model);
        instance.addProperty("TargetTypes", stringArray(model));
        addIdentityInfo(instance, "CVQ:" + model, "Storage Device");
    }
    return instance;
}

}  // namespace ZOK
