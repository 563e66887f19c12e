#include "model/arraysystem/ControllerLocations.h"

#include <array>
#include <vector>

#include "common/Read.h"
#include "core/ControllerIdentity.h"
#include "model/LocationKind.h"
#include "zokbase/ZOKPhysloc.h"
#include "zokcmpi/CmpiStatus.h"

namespace ZOK {
namespace {

using Data = TarnArrayControllerData;

constexpr std::size_t locationTextSize = 24;

bool isInSlot(const physloc_t& location) {
    return locationType(location) == LocationType::PciSlot;
}

std::string locationText(const physloc_t& location) {
    std::array<char, locationTextSize> text{};
    BMC_physloc_to_str(location, text);
    return text.data();
}

void addLabels(CmpiInstance& instance, const std::string& name, const physloc_t& location, LocationKind tagKind) {
    instance.addKeyProperties();
    instance.addProperty("Caption", name);
    instance.addProperty("Description", name);
    instance.addProperty("ElementName", name);
    instance.addProperty("ElementLocationTag", ZOKPhysloc::physlocToHWLocation(location));
    instance.addProperty("ElementLocationTagDesc", tagKind);
}

/// The display name, but for the words that this class alone has for a location that cannot be read.
std::string controllerLocationName(const Data& data) {
    return tryRead(data, &Data::getPhysloc)
               ? getControllerDisplayName(data)
               : "Tarn Array in Slot Unknown" + ZOKPhysloc::physlocToHWLocation(BMC_physloc_NULL);
}

}  // namespace

CmpiObjectPath ZOK_TAArraySystemLocation::getPath() const {
    const Data data = lastData();
    const physloc_t location = readOr(data, &Data::getPhysloc, BMC_physloc_NULL);
    const int position = isInSlot(location) ? slotNumber(location) : getControllerNumber();
    return withLocationKeys(newPath(), getControllerLocationID(data, getControllerNumber()), std::to_string(position));
}

CmpiInstance ZOK_TAArraySystemLocation::getInstance() const {
    const Data data = lastData();
    const physloc_t location = readOr(data, &Data::getPhysloc, BMC_physloc_NULL);

    std::vector<std::string> information;
    std::vector<std::uint16_t> descriptors;
    if (ZOKPhysloc::createLocationInfoVectors(location, information, descriptors, /*withChassis=*/false) != 0) {
        log().error("lengths do not match for indexed arrays locationInfo and LocationInfoDesc.");
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM,
                         "lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.");
    }
    if (!information.empty()) {
        descriptors.at(0) = low16(LocationKind::Slot);
        if (!isInSlot(location)) {
            information.front() = "0";
        }
    }

    auto instance = newInstance();
    addLabels(instance, getControllerDisplayName(data), location,
              isNullLocation(location) ? LocationKind::Slot : LocationKind::Controller);
    instance.addProperty("LocationInfoDesc", uint16ArrayOf(descriptors));
    instance.addProperty("LocationInformation", stringArrayOf(information));
    return instance;
}

CmpiObjectPath ZOK_TAArrayControllerLocation::getPath() const {
    const Data data = lastData();
    const auto location = tryRead(data, &Data::getPhysloc);
    if (!location) {
        log().info("KDA function call 'getPhysloc' returned as unknown location");
    }
    return withLocationKeys(newPath(), getControllerLocationID(data, getControllerNumber()),
                            locationText(location.value_or(BMC_physloc_NULL)));
}

CmpiInstance ZOK_TAArrayControllerLocation::getInstance() const {
    const Data data = lastData();
    const physloc_t location = readOr(data, &Data::getPhysloc, BMC_physloc_NULL);

    std::vector<std::string> information;
    std::vector<std::uint16_t> descriptors;
    if (ZOKPhysloc::createLocationInfoVectors(locationText(location), information, descriptors) != 0) {
        log().error("lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.");
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM,
                         "lengths do not match for index arrays LocationInfo and LocationInfoDesc.");
    }

    auto instance = newInstance();
    addLabels(instance, controllerLocationName(data), location, LocationKind::Controller);
    instance.addProperty("LocationInformation", stringArrayOf(information));
    instance.addProperty("LocationInfoDesc", uint16ArrayOf(descriptors));
    return instance;
}

}  // namespace ZOK
