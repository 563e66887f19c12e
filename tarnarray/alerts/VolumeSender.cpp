/*
 * Turns a volume event into an indication and an SNMP trap. The event picks a row of volumeTraps,
 * which gives the trap its flags and a default status; for Failed and Degraded the drive's own
 * status code can then pick a finer one. sendIndication fills the alert, takes the instance from
 * it, adds the variables and device statuses, and hands instance and trap to the base class.
 * Without an alert nothing goes out, while an event without a row still has its indication
 * delivered, with an empty trap handed along.
 */
#include "alerts/VolumeSender.h"

#include <array>

#include "arraydata/Codes.h"
#include "common/Table.h"

namespace ZOK {
namespace {

constexpr std::size_t oidCount = 7;
constexpr std::uint32_t volumeStatusTrap = 3034;

// These numbers go out as they are in cvkDaLogDrvStatus, so a renumbered entry would change what
// the receivers of the trap read. The gaps, such as 17, are part of the numbering.
enum class LogDrvStatus {
    Other = 1,
    Ok = 2,
    Failed = 3,
    Unconfigured = 4,
    Recovering = 5,
    RebuildQueued = 6,
    Rebuilding = 7,
    WrongDiskReplaced = 8,
    DiskMisconnected = 9,
    Overheating = 10,
    ShutDown = 11,
    Expanding = 12,
    Unavailable = 13,
    ExpansionQueued = 14,
    PathFailed = 15,
    Erasing = 16,
    InitializingParity = 18,
    ParityQueued = 19,
    CacheLost = 20,
    KeyMissing = 24,
};

struct Row {
    VolumeEvent key;
    TrapFlags flags;
    LogDrvStatus status;
};

// The status in a row is the final one, except for Failed and Degraded, where it is the fallback
// when the drive's status has no entry in the tables below.
constexpr std::array volumeTraps{
    Row{VolumeEvent::Ok, TrapFlags::Ok, LogDrvStatus::Ok},
    Row{VolumeEvent::Failed, TrapFlags::Failed, LogDrvStatus::Other},
    Row{VolumeEvent::Degraded, TrapFlags::Degraded, LogDrvStatus::Other},
    Row{VolumeEvent::PathFailed, TrapFlags::Degraded, LogDrvStatus::PathFailed},
    Row{VolumeEvent::Expanding, TrapFlags::Degraded, LogDrvStatus::Expanding},
    Row{VolumeEvent::ExpansionQueued, TrapFlags::Degraded, LogDrvStatus::ExpansionQueued},
    Row{VolumeEvent::Unavailable, TrapFlags::Degraded, LogDrvStatus::Unavailable},
    Row{VolumeEvent::CacheLost, TrapFlags::Failed, LogDrvStatus::CacheLost},
    Row{VolumeEvent::Encrypting, TrapFlags::Degraded, LogDrvStatus::Other},
    Row{VolumeEvent::KeyMissing, TrapFlags::Failed, LogDrvStatus::KeyMissing},
    Row{VolumeEvent::InitializingParity, TrapFlags::Degraded, LogDrvStatus::InitializingParity},
    Row{VolumeEvent::ParityQueued, TrapFlags::Degraded, LogDrvStatus::ParityQueued},
    Row{VolumeEvent::Rekeying, TrapFlags::Degraded, LogDrvStatus::Other},
};

// Two events stand for several statuses each, and their traps tell these apart.
constexpr std::array failedStatuses{Entry{LogicalDriveStatus::DisksFailed, LogDrvStatus::Failed}};
constexpr std::array degradedStatuses{
    Entry{LogicalDriveStatus::DiskMisconnected, LogDrvStatus::DiskMisconnected},
    Entry{LogicalDriveStatus::Overheating, LogDrvStatus::Overheating},
    Entry{LogicalDriveStatus::ShutDown, LogDrvStatus::ShutDown},
    Entry{LogicalDriveStatus::Recovering, LogDrvStatus::Recovering},
    Entry{LogicalDriveStatus::Unconfigured, LogDrvStatus::Unconfigured},
    Entry{LogicalDriveStatus::RebuildQueued, LogDrvStatus::RebuildQueued},
    Entry{LogicalDriveStatus::Rebuilding, LogDrvStatus::Rebuilding},
    Entry{LogicalDriveStatus::WrongDiskReplaced, LogDrvStatus::WrongDiskReplaced},
    Entry{LogicalDriveStatus::Erasing, LogDrvStatus::Erasing},
};

// A Degraded event with the drive status Rebuilding gives 7, and with a status that
// degradedStatuses lacks it gives Other, 1. An Expanding event gives 12 whatever the drive's
// status is.
LogDrvStatus trapStatus(const Row& row, LogicalDriveStatus status) {
    switch (row.key) {
    case VolumeEvent::Failed:
        return lookUp(failedStatuses, status, row.status);
    case VolumeEvent::Degraded:
        return lookUp(degradedStatuses, status, row.status);
    default:
        return row.status;
    }
}

std::optional<Trap> trapOf(VolumeEvent event, const VolumeAlert& fields) {
    const auto* row = findRow(volumeTraps, event);
    if (row == nullptr) {
        // Each named event has a row, so this is for a value outside the enumeration.
        return std::nullopt;
    }
    const int controller = fields.controllerIndex;
    const int drive = countedFromOne(fields.logicalDriveIndex);
    // The controller index goes in as it is, the drive index counted from 1. For controller 2 and
    // logical drive 0, column 4 ends in 3, 2, 3, 1, 1, 4, 2, 1.
    const auto column = [&](int number) { return enterpriseOid.with(3, 2, 3, 1, 1, number, controller, drive); };
    // The code is cast without a range check; a number that the tables do not list ends at the
    // row's status.
    const LogDrvStatus status = trapStatus(*row, static_cast<LogicalDriveStatus>(fields.statusCode));
    return storageTrap(volumeStatusTrap, row->flags,
                       {
                           {"cvkDaCtrlrHwLocation", controllerLocationOid(controller), fields.hwLogicalLocation},
                           {"cvkDaLogDrvCtlrIndex", column(1), controller},
                           {"ckvDaLogDrvIndex", column(2), drive},
                           {"cvkDaLogDrvStatus", column(4), static_cast<int>(status)},
                       });
}

void addDeviceStatus(CmpiInstance& indication, const char* name, const std::vector<std::uint32_t>& status) {
    // With no statuses the property is left off the instance, rather than set to an empty array.
    if (!status.empty()) {
        indication.addProperty(name, uint16ArrayOf(status));
    }
}

}  // namespace

ZOK_TarnArrayStorageVolumeIndication::ZOK_TarnArrayStorageVolumeIndication(const Logger& log, std::string_view ns)
    : StorageSender(log, ns, "ZOK_TarnArrayStorageVolumeIndication", oidCount,
                    "Creating TarnArray Indication Storage Volume DB", "Send Tarn Array Storage Volume indication") {}

void ZOK_TarnArrayStorageVolumeIndication::sendIndication(VolumeEvent event, const VolumeAlert& fields,
                                                          const std::string& alertingElementPath,
                                                          const CmpiContext& context) const {
    auto alert = newAlertAbout(event, alertingElementPath);
    if (!alert) {
        return;
    }
    // The record fields and the location are set on the alert, so they come before the instance is
    // taken from it; what follows is added to the instance itself.
    alert->setRecordFields(context);
    alert->setHWLogicalLocation(fields.hwLogicalLocation);

    CmpiInstance indication = alert->getInstance();
    log().info("set variable names: %s", fields.failureDescription.c_str());
    if (!fields.failureDescription.empty()) {
        addVariables(indication, {{"FailureDescription", VariableType::String, fields.failureDescription}});
    }
    addDeviceStatus(indication, "DeviceOperationalStatus", fields.currentStatus);
    addDeviceStatus(indication, "DeviceOperationalStatusPrevious", fields.previousStatus);

    log().info("Tarn Array Storage Volume - populating SNMP trap info");
    const auto trap = trapOf(event, fields);
    // The steps of StorageSender::send written out, since a log line goes between the trap and the
    // delivery.
    addTrap(indication, trap);
    passTrap(trap);
    if (trap) {
        log().info("Tarn Array Storage Volume sending SNMP trap info");
    }
    deliver(indication, context);
}

}  // namespace ZOK
