/*
 * Maps status codes from the array to the events that alerts are raised for, by lookup in constant
 * tables. Most tables are plain pairs read through eventIn; disks and logical drives have wider
 * rows, because a disk's event depends on whether the status was found at the start or came by a
 * change, and a drive's row also holds its general operational status. A status without a row
 * gives an empty optional, except for the high disk codes, which fall back to a general event.
 */
#include "alerts/Events.h"

#include <array>

#include "common/Table.h"
#include "zokbase/OperationalStatus.h"

namespace ZOK {
namespace {

// Only a failure of the board has an event. Its other statuses, a return to Ok among them, give
// none.
constexpr std::array boardEvents{Entry{ControllerStatus::Failed, ControllerEvent::Failed}};

constexpr std::array controllerEvents{
    Entry{ControllerOperationalStatus::Ok, ControllerEvent::Ok},
    Entry{ControllerOperationalStatus::Failed, ControllerEvent::Failed},
};

constexpr std::array batteryEvents{
    Entry{BatteryStatus::Ok, AcceleratorEvent::BatteryOk},
    Entry{BatteryStatus::Failed, AcceleratorEvent::BatteryFailed},
    Entry{BatteryStatus::Charging, AcceleratorEvent::BatteryCharging},
};

constexpr std::array cacheEvents{
    Entry{CacheStatus::Ok, AcceleratorEvent::CacheOk},
    Entry{CacheStatus::TemporarilyDisabled, AcceleratorEvent::CacheTemporarilyDisabled},
    Entry{CacheStatus::PermanentlyDisabled, AcceleratorEvent::CachePermanentlyDisabled},
    Entry{CacheStatus::Failed, AcceleratorEvent::CacheFailed},
};

// A self-test that passes gives no event, unlike key memory, where both outcomes have one. Callers
// may therefore pass on any outcome without checking it first.
constexpr std::array selfTestEvents{Entry{EncryptionCheck::Failed, AcceleratorEvent::EncryptionSelfTestFailed}};

constexpr std::array keyMemoryEvents{
    Entry{EncryptionCheck::Ok, AcceleratorEvent::KeyMemoryOk},
    Entry{EncryptionCheck::Failed, AcceleratorEvent::KeyMemoryFailed},
};

constexpr std::array fanEvents{
    Entry{FanStatus::Ok, EnclosureEvent::FanOk},
    Entry{FanStatus::Degraded, EnclosureEvent::FanDegraded},
    Entry{FanStatus::Failed, EnclosureEvent::FanFailed},
};

constexpr std::array powerSupplyEvents{
    Entry{PowerSupplyStatus::NotRedundant, EnclosureEvent::PowerSupplyNotRedundant},
    Entry{PowerSupplyStatus::Ok, EnclosureEvent::PowerSupplyOk},
    Entry{PowerSupplyStatus::Failed, EnclosureEvent::PowerSupplyFailed},
};

constexpr std::array temperatureEvents{
    Entry{TempSensorStatus::Ok, TemperatureEvent::Ok},
    Entry{TempSensorStatus::Degraded, TemperatureEvent::Degraded},
    Entry{TempSensorStatus::Failed, TemperatureEvent::Failed},
};

// The event at the start is optional while the one on a change is not, so a status can be silent
// at the start and still be reported when a disk changes to it.
struct DiskRow {
    DiskStatus key;
    std::optional<DiskEvent> atStart;
    DiskEvent onChange;
};

// Ok gives nothing at the start but an event on a change, since a return to health is news.
// WornOut and NotAuthenticated have events of their own only at the start; on a change they go out
// as ExtendedStatus.
constexpr std::array diskEvents{
    DiskRow{DiskStatus::Ok, std::nullopt, DiskEvent::Ok},
    DiskRow{DiskStatus::PredictiveFailure, DiskEvent::PredictiveFailure, DiskEvent::PredictiveFailure},
    DiskRow{DiskStatus::Failed, DiskEvent::Failed, DiskEvent::Failed},
    DiskRow{DiskStatus::AllPathsFailed, DiskEvent::Failed, DiskEvent::Failed},
    DiskRow{DiskStatus::EraseQueued, DiskEvent::ExtendedStatus, DiskEvent::ExtendedStatus},
    DiskRow{DiskStatus::Erasing, DiskEvent::Erasing, DiskEvent::Erasing},
    DiskRow{DiskStatus::EraseCompleted, DiskEvent::EraseCompleted, DiskEvent::EraseCompleted},
    DiskRow{DiskStatus::OnePathFailed, DiskEvent::ExtendedStatus, DiskEvent::ExtendedStatus},
    DiskRow{DiskStatus::UnknownExtended, DiskEvent::ExtendedStatus, DiskEvent::ExtendedStatus},
    DiskRow{DiskStatus::Rebuilding, DiskEvent::Rebuilding, DiskEvent::Rebuilding},
    DiskRow{DiskStatus::WornOut, DiskEvent::WornOut, DiskEvent::ExtendedStatus},
    DiskRow{DiskStatus::NotAuthenticated, DiskEvent::NotAuthenticated, DiskEvent::ExtendedStatus},
};

// Unknown wear has an event too, so a caller that does not want it for disks without wear data
// must filter them out beforehand.
constexpr std::array wearEvents{
    Entry{SSDWearStatus::Unknown, DiskEvent::WearUnknown},
    Entry{SSDWearStatus::Ok, DiskEvent::WearOk},
    Entry{SSDWearStatus::LifeLow, DiskEvent::LifeLow},
    Entry{SSDWearStatus::LifeVeryLow, DiskEvent::LifeVeryLow},
    Entry{SSDWearStatus::LifeCritical, DiskEvent::LifeCritical},
    Entry{SSDWearStatus::WornOut, DiskEvent::WornOut},
};

// One row answers both questions about a drive: which event to raise, and which general status to
// put first in the alert.
struct VolumeRow {
    LogicalDriveStatus key;
    OperationalStatus operational;
    VolumeEvent event;
};

// Several statuses share an event: Failed and DisksFailed both give Failed, and many that need
// attention give Degraded. Verifying and Optimizing count as Ok in both columns, as the drive is
// in normal service meanwhile.
constexpr std::array volumeEvents{
    VolumeRow{LogicalDriveStatus::Ok, OperationalStatus::Ok, VolumeEvent::Ok},
    VolumeRow{LogicalDriveStatus::Failed, OperationalStatus::Error, VolumeEvent::Failed},
    VolumeRow{LogicalDriveStatus::DisksFailed, OperationalStatus::Error, VolumeEvent::Failed},
    VolumeRow{LogicalDriveStatus::DiskMisconnected, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::Expanding, OperationalStatus::Degraded, VolumeEvent::Expanding},
    VolumeRow{LogicalDriveStatus::Overheating, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::ShutDown, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::Recovering, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::Unconfigured, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::Unavailable, OperationalStatus::Degraded, VolumeEvent::Unavailable},
    VolumeRow{LogicalDriveStatus::ExpansionQueued, OperationalStatus::Degraded, VolumeEvent::ExpansionQueued},
    VolumeRow{LogicalDriveStatus::RebuildQueued, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::Rebuilding, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::WrongDiskReplaced, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::Erasing, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::EraseQueued, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::PathFailed, OperationalStatus::Degraded, VolumeEvent::PathFailed},
    VolumeRow{LogicalDriveStatus::CacheLost, OperationalStatus::Error, VolumeEvent::CacheLost},
    VolumeRow{LogicalDriveStatus::KeyMissing, OperationalStatus::Error, VolumeEvent::KeyMissing},
    VolumeRow{LogicalDriveStatus::Encrypting, OperationalStatus::Degraded, VolumeEvent::Encrypting},
    VolumeRow{LogicalDriveStatus::Rekeying, OperationalStatus::Degraded, VolumeEvent::Rekeying},
    VolumeRow{LogicalDriveStatus::Verifying, OperationalStatus::Ok, VolumeEvent::Ok},
    VolumeRow{LogicalDriveStatus::Optimizing, OperationalStatus::Ok, VolumeEvent::Ok},
    VolumeRow{LogicalDriveStatus::EncryptionQueued, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::RekeyQueued, OperationalStatus::Degraded, VolumeEvent::Degraded},
    VolumeRow{LogicalDriveStatus::InitializingParity, OperationalStatus::Degraded, VolumeEvent::InitializingParity},
    VolumeRow{LogicalDriveStatus::ParityQueued, OperationalStatus::Degraded, VolumeEvent::ParityQueued},
};

// Works for tables of plain Entry pairs only. Status and Event are deduced from the table, so a
// status of the wrong type does not compile.
template <class Status, class Event, std::size_t size>
std::optional<Event> eventIn(const std::array<Entry<Status, Event>, size>& table, Status status) {
    const auto* row = findRow(table, status);
    return row != nullptr ? std::optional(row->value) : std::nullopt;
}

// Accepts different enum types in one call and keeps their order, which lets a general status
// stand before a drive's own code.
std::vector<std::uint32_t> codes(auto... statuses) {
    return {static_cast<std::uint32_t>(statuses)...};
}

}  // namespace

std::optional<ControllerEvent> eventOf(ControllerStatus status) {
    return eventIn(boardEvents, status);
}

std::optional<ControllerEvent> eventOf(ControllerOperationalStatus status) {
    return eventIn(controllerEvents, status);
}

std::optional<AcceleratorEvent> eventOf(BatteryStatus status) {
    return eventIn(batteryEvents, status);
}

std::optional<AcceleratorEvent> eventOf(CacheStatus status) {
    return eventIn(cacheEvents, status);
}

std::optional<AcceleratorEvent> selfTestEventOf(EncryptionCheck outcome) {
    return eventIn(selfTestEvents, outcome);
}

std::optional<AcceleratorEvent> keyMemoryEventOf(EncryptionCheck outcome) {
    return eventIn(keyMemoryEvents, outcome);
}

std::optional<EnclosureEvent> eventOf(FanStatus status) {
    return eventIn(fanEvents, status);
}

std::optional<EnclosureEvent> eventOf(PowerSupplyStatus status) {
    return eventIn(powerSupplyEvents, status);
}

std::optional<TemperatureEvent> eventOf(TempSensorStatus status) {
    return eventIn(temperatureEvents, status);
}

// Gives nothing both for a status without a row and for one whose row has no event at the start.
// Unlisted high codes also stay silent here, unlike in eventOf.
std::optional<DiskEvent> firstEventOf(DiskStatus status) {
    const auto* row = findRow(diskEvents, status);
    return row != nullptr ? row->atStart : std::nullopt;
}

std::optional<DiskEvent> eventOf(DiskStatus status) {
    if (const auto* row = findRow(diskEvents, status)) {
        return row->onChange;
    }
    // Relies on the numeric order of DiskStatus. An unlisted code from EraseQueued upwards is
    // treated as an extended status, and an unlisted one below it gives no event. Renumbering the
    // enum would move this limit.
    return status >= DiskStatus::EraseQueued ? std::optional(DiskEvent::ExtendedStatus) : std::nullopt;
}

std::optional<DiskEvent> eventOf(SSDWearStatus status) {
    return eventIn(wearEvents, status);
}

// A status without a row raises no event, although currentStatusOf still describes it as Unknown.
std::optional<VolumeEvent> eventOf(LogicalDriveStatus status) {
    const auto* row = findRow(volumeEvents, status);
    return row != nullptr ? std::optional(row->event) : std::nullopt;
}

std::vector<std::uint32_t> currentStatusOf(LogicalDriveStatus status) {
    const auto* row = findRow(volumeEvents, status);
    if (row == nullptr) {
        return codes(OperationalStatus::Unknown);
    }
    // The drive's own code is added only when it tells more than the general one. Rebuilding gives
    // Degraded and Rebuilding, CacheLost gives Error and CacheLost, but Failed gives Error alone
    // and Verifying gives Ok alone.
    const bool saysMore = row->operational != OperationalStatus::Ok && status != LogicalDriveStatus::Failed;
    return saysMore ? codes(row->operational, status) : codes(row->operational);
}

std::vector<std::uint32_t> previousStatusOf(LogicalDriveStatus status) {
    using enum LogicalDriveStatus;
    // Once they are over, these failures all go by one code, which is none of theirs.
    if (status == DisksFailed || status == CacheLost || status == KeyMissing) {
        // For CacheLost this gives Error and PathFailed, where currentStatusOf gives Error and
        // CacheLost. The same drive status is thus written differently as a previous and as a
        // current one.
        return codes(OperationalStatus::Error, PathFailed);
    }
    // All other statuses read the same before and after, so a previous Failed is again Error
    // alone.
    return currentStatusOf(status);
}

}  // namespace ZOK
