/*
 * Builds the CIM instance of the server from its system record. A request first refreshes the
 * shared record and copies it under the lock, then fills the instance from that copy without
 * holding the lock. A late boot answer is written to the same record under the same lock. The
 * location LED is not part of the record and is queried for each instance.
 */
#include "model/ComputerSystem.h"

#include <array>

#include "common/Constants.h"
#include "common/Properties.h"
#include "common/Table.h"
#include "common/Text.h"
#include "zokbase/AutoMutex.h"

namespace ZOK {
namespace {

using LedRecord = ComputerSystemKDALedDataObject;

enum class ResetCapability : std::uint16_t { Disabled = 3, Enabled = 4 };
enum class LocationIndicator : std::uint16_t { Unknown = 0, On = 2, Off = 3, Blinking = 5 };

// Values of Dedicated.
constexpr std::uint16_t notDedicated = 0;
constexpr std::array<std::uint16_t, 3> ironKiteDedication{2, 32569, 32572};

// A state that was read but has no row here is reported as Unknown.
constexpr std::array locationIndicators{
    Entry{LedState::On, LocationIndicator::On},
    Entry{LedState::Off, LocationIndicator::Off},
    Entry{LedState::Blinking, LocationIndicator::Blinking},
};

void addOwners(CmpiInstance& instance, const SystemRecord& system) {
    instance.addOptional("PrimaryOwnerName", tryRead(system, &SystemRecord::getPrimaryOwnerName));
    instance.addOptional("PrimaryOwnerContact", tryRead(system, &SystemRecord::getPrimaryOwnerContact));
    instance.addOptional("PrimaryOwnerPager", tryRead(system, &SystemRecord::getPrimaryOwnerPager));
    instance.addOptional("SecondaryOwnerName", tryRead(system, &SystemRecord::getSecondaryOwnerName));
    instance.addOptional("SecondaryOwnerContact", tryRead(system, &SystemRecord::getSecondaryOwnerContact));
    instance.addOptional("SecondaryOwnerPager", tryRead(system, &SystemRecord::getSecondaryOwnerPager));
}

void addDedication(CmpiInstance& instance, const SystemRecord& system) {
    if (isIronKite(system)) {
        // On IronKite the partition number is present even when it cannot be read, as "None".
        instance.addProperty("PartitionNumber", readOr(system, &SystemRecord::getPartitionNumber, "None"));
        instance.addProperty("Dedicated", uint16ArrayOf(ironKiteDedication));
    } else {
        instance.addProperty("Dedicated", uint16Array(notDedicated));
    }
}

void addIdentification(CmpiInstance& instance, const SystemRecord& system) {
    const auto uuid = tryRead(system, &SystemRecord::getSystemUUID);
    const auto model = tryRead(system, &SystemRecord::getSystemProductName);
    const auto serialNumber = tryRead(system, &SystemRecord::getSystemSerialNumber);

    // The two lists pair by position, seven entries each, so a new entry must go into both at the
    // same place. A value that cannot be read still takes up its place; leaving it out would shift
    // the later ones under the wrong description.
    instance.addProperty("IdentifyingDescriptions",
                         stringArray("CIM:GUID", "CIM:MAC", "CIM:Model:SerialNumber", "CIM:Tag", "CIM:CorrelatableID",
                                     "CVQ:ProductID", "CVQ:ZOKTarget"));
    // Model "M1" with serial number "S1" gives "M1:S1"; if neither can be read, the entry is just
    // ":".
    instance.addProperty("OtherIdentifyingInfo",
                         stringArray(uuid.value_or(""), readOr(system, &SystemRecord::getSystemMACAddress),
                                     concat(model.value_or(""), ':', serialNumber.value_or("")), "1",
                                     readOr(system, &SystemRecord::getSystemCorrelatableId),
                                     readOr(system, &SystemRecord::getSystemProductID), "x86-vmwarehost"));
    // Here the optionals are passed on as they are, without the empty texts that hold places in
    // the list above.
    instance.addOptional("Model", model);
    instance.addOptional("SerialNumber", serialNumber);
    instance.addOptional("IdentifyingNumber", uuid);
}

/// The server's own location LED counts; without one, that of its enclosure.
std::optional<LocationIndicator> readLocationIndicator(const Logger& log) {
    const auto leds = computerSystemLedKDAFactory(log);
    if (!leds) {
        log.error("failed to get computerSystemLedKDA from factory");
        return std::nullopt;
    }
    // Stays empty when no suitable LED with a readable state turns up, which is not the same as an
    // LED whose state is Unknown.
    std::optional<LocationIndicator> indicator;
    LedRecord led(log);
    // A status of 0 means that `led` was filled. Any other status ends the loop, so what was found
    // up to then still counts.
    for (int status = leds->getFirstData(/*cached=*/false, led); status == 0; status = leds->getNextData(led)) {
        const auto type = tryRead(led, &LedRecord::getComputerSystemLedType);
        const auto state = tryRead(led, &LedRecord::getComputerSystemLedState);
        // A later match replaces an earlier one: an enclosure LED that is On followed by a
        // location LED that is Off gives Off.
        if (state && (type == LedType::Location || type == LedType::EnclosureLocation)) {
            indicator = lookUp(locationIndicators, state, LocationIndicator::Unknown);
        }
        // Stops at the server's own LED, or an enclosure LED further on would replace its state.
        // This holds even if that state could not be read; an enclosure's state found before then
        // remains.
        if (type == LedType::Location) {
            break;
        }
    }
    return indicator;
}

}  // namespace

// The access object is held by plain pointer and not owned, so it must outlive this instance.
ZOK_ComputerSystem::ZOK_ComputerSystem(const Logger& log, std::string_view ns, SystemRecord system,
                                       ComputerSystemKDA* access)
    : CmpiManagedInstance(log, ns, computerSystemClassName), _system(std::move(system)), _access(access) {}

CmpiObjectPath ZOK_ComputerSystem::getPath() const {
    auto path = newPath();
    path.addKey("CreationClassName", getClassName());
    // The host comes from the new path itself, so the record plays no part in the key.
    path.addKey("Name", path.getHost());
    return path;
}

CmpiInstance ZOK_ComputerSystem::getInstance() const {
    // One copy serves the whole instance, so its properties do not mix the record before and after
    // a concurrent update.
    const SystemRecord system = refreshedRecord();
    auto instance = newInstance();
    const std::string& hostName = instance.getPath().getHost();

    instance.addKeyProperties();
    instance.addProperty("ElementName", hostName);
    instance.addProperty("NameFormat", "DNSName");
    addOwners(instance, system);
    instance.addProperty("Roles", stringArray("not set"));
    instance.addProperty("EnabledState", EnabledState::NotApplicable);
    instance.addProperty("RequestedState", RequestedState::NotApplicable);
    instance.addProperty("Status", "OK");
    instance.addProperty("Description", hostName);
    instance.addProperty("Caption", hostName);
    instance.addProperty("TimeOfLastStateChange", makeCmpiDateTime(0, /*interval=*/true));
    // Tests whether the value could be read, not whether it is true: an unread one adds no
    // property, while false gives Disabled.
    if (const auto resettable = tryRead(system, &SystemRecord::canSystemBeReset)) {
        instance.addProperty("ResetCapability", *resettable ? ResetCapability::Enabled : ResetCapability::Disabled);
    }
    addDedication(instance, system);
    addIdentification(instance, system);
    // Without an access object the record's solution fields were never refreshed here, so they are
    // not reported.
    if (_access != nullptr) {
        instance.addOptional("IncludedInSolution", tryRead(system, &SystemRecord::getIncludedInSolution));
        instance.addUnlessEmpty("SolutionName", readOr(system, &SystemRecord::getSolutionName));
    }
    instance.addOptional("LocationIndicator", readLocationIndicator(log()));
    return instance;
}

void ZOK_ComputerSystem::setBootInfo(const BootInfo& boot) {
    const AutoMutex lock(_recordLock);
    boot.storeIn(_system);
}

// The refresh writes into the shared record although the method is const, which is why record and
// lock are mutable. Refresh and copy share one lock, so no other request can change the record
// between them.
SystemRecord ZOK_ComputerSystem::refreshedRecord() const {
    const AutoMutex lock(_recordLock);
    if (_access != nullptr) {
        _access->refreshSolutionData(_system);
    }
    return _system;
}

}  // namespace ZOK
