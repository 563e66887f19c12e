/*
 * Builds the ids and display texts of a controller from its serial number and its physical
 * location. Either read may fail: a missing serial number leads to the location id, and a missing
 * location to a text that says unknown, with the null location standing in for the conversion.
 */
#include "core/ControllerIdentity.h"

#include "common/Read.h"
#include "zokbase/ZOKPhysloc.h"

namespace ZOK {
namespace {

const char* locationIdPrefix(const std::optional<physloc_t>& location) {
    // A location that could not be read is unknown, while one that was read and is null counts as
    // external.
    if (!location) {
        return "UNKNOWN-";
    }
    if (locationType(*location) == LocationType::PciSlot) {
        return "PCISLOT-";
    }
    return isNullLocation(*location) ? "EXTERNAL-" : "EMBEDDED-";
}

std::string displayName(const TarnArrayControllerData& data, const char* externalPrefix) {
    const auto location = tryRead(data, &TarnArrayControllerData::getPhysloc);
    const char* prefix = "Tarn Array ";
    if (!location) {
        prefix = "Tarn Array Unknown ";
    } else if (locationType(*location) == LocationType::PciSlot) {
        prefix = "Tarn Array in ";
    } else if (locationType(*location) == LocationType::External) {
        prefix = externalPrefix;
    }
    // The prefix and the location text are simply joined, which is why each prefix ends in a
    // space.
    return prefix + ZOKPhysloc::physlocToHWLocation(location.value_or(BMC_physloc_NULL));
}

}  // namespace

std::string getControllerID(const TarnArrayControllerData& data, int controllerNumber) {
    std::string serialNumber = readOr(data, &TarnArrayControllerData::getControllerSerialNumber);
    // Covers a failed read as well as a blank answer.
    if (serialNumber.empty()) {
        return getControllerLocationID(data, controllerNumber);
    }
    return serialNumber;
}

std::string getControllerLocationID(const TarnArrayControllerData& data, int controllerNumber) {
    const auto location = tryRead(data, &TarnArrayControllerData::getPhysloc);
    const std::string id =
        ZOKPhysloc::physlocToUniqueID("bogus", location.value_or(BMC_physloc_NULL), controllerNumber);
    // What follows the last colon is kept: an id ending in ":3" gives "PCISLOT-3" for a PCI slot.
    // An id without a colon is kept whole.
    const std::size_t colon = id.rfind(':');
    return locationIdPrefix(location) + (colon == std::string::npos ? id : id.substr(colon + 1));
}

std::string getControllerDisplayName(const TarnArrayControllerData& data) {
    return displayName(data, "Tarn Array External ");
}

std::string getControllerDisplayText(const TarnArrayControllerData& data) {
    return displayName(data, "Tarn Array ");
}

std::string stripWhitespace(std::string_view text) {
    std::string stripped(text);
    // Not isspace, whose answers depend on a locale that belongs to the object manager.
    std::erase_if(stripped, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });
    return stripped;
}

bool isNullLocation(const physloc_t& location) {
    return location == BMC_physloc_NULL;
}

}  // namespace ZOK
