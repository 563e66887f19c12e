/*
 * Turns an event of a physical disk into a CMPI indication and an SNMP trap. sendIndication fills
 * the alert, takes its instance, adds the failure texts and passes instance and trap to send,
 * unless only a path has changed. The trap is chosen by event from diskTraps; for an extended
 * status the disk's current status can select another row. A row fixes the trap's number, flags,
 * status and kind of failure code, while the other values come from the alert's fields.
 */
#include "alerts/DiskSender.h"

#include <array>

#include "arraydata/Codes.h"
#include "common/Table.h"
#include "common/Text.h"

namespace ZOK {
namespace {

// Three more than the 12 variables of a wear trap, the longest built here: 11 that all disk traps
// have, and the wear status.
constexpr std::size_t oidCount = 15;
constexpr std::uint32_t statusTrap = 3046;
constexpr std::uint32_t wearTrap = 3049;

enum class PhyDrvStatus {
    Other = 1,
    Ok = 2,
    Failed = 3,
    PredictiveFailure = 4,
    Erasing = 5,
    EraseCompleted = 6,
    EraseQueued = 7,
    WornOut = 8,
    NotAuthenticated = 9,
};
enum class FailureCode { Zero, LastReason };

struct DiskTrap {
    std::uint32_t number;
    TrapFlags flags;
    PhyDrvStatus status;
    // Rows that name no failure code send 0, even if the disk has a last failure reason.
    FailureCode failureCode = FailureCode::Zero;
};

// WearUnknown uses the status trap, so it carries no wear variable. The ExtendedStatus row serves
// only the statuses that extendedStatusTraps lacks; it sends Other, 1, with the last failure
// reason.
constexpr auto diskTraps = std::to_array<Entry<DiskEvent, DiskTrap>>({
    {DiskEvent::Ok, {statusTrap, TrapFlags::Ok, PhyDrvStatus::Ok}},
    {DiskEvent::Failed, {statusTrap, TrapFlags::Failed, PhyDrvStatus::Failed, FailureCode::LastReason}},
    {DiskEvent::PredictiveFailure, {statusTrap, TrapFlags::Degraded, PhyDrvStatus::PredictiveFailure}},
    {DiskEvent::ExtendedStatus, {statusTrap, TrapFlags::Degraded, PhyDrvStatus::Other, FailureCode::LastReason}},
    {DiskEvent::WornOut, {wearTrap, TrapFlags::Degraded, PhyDrvStatus::WornOut}},
    {DiskEvent::NotAuthenticated, {statusTrap, TrapFlags::Failed, PhyDrvStatus::NotAuthenticated}},
    {DiskEvent::WearOk, {wearTrap, TrapFlags::Failed, PhyDrvStatus::PredictiveFailure}},
    {DiskEvent::LifeCritical, {wearTrap, TrapFlags::Failed, PhyDrvStatus::PredictiveFailure}},
    {DiskEvent::LifeVeryLow, {wearTrap, TrapFlags::Failed, PhyDrvStatus::PredictiveFailure}},
    {DiskEvent::LifeLow, {wearTrap, TrapFlags::Failed, PhyDrvStatus::PredictiveFailure}},
    {DiskEvent::WearUnknown, {statusTrap, TrapFlags::Ok, PhyDrvStatus::Ok}},
    {DiskEvent::Erasing, {statusTrap, TrapFlags::Degraded, PhyDrvStatus::Erasing}},
    {DiskEvent::EraseCompleted, {statusTrap, TrapFlags::Degraded, PhyDrvStatus::EraseCompleted}},
});

/// The extended statuses that do not take their event's own row.
constexpr auto extendedStatusTraps = std::to_array<Entry<DiskStatus, DiskTrap>>({
    {DiskStatus::EraseQueued, {statusTrap, TrapFlags::Degraded, PhyDrvStatus::EraseQueued, FailureCode::LastReason}},
    {DiskStatus::OnePathFailed, {statusTrap, TrapFlags::Ok, PhyDrvStatus::Ok}},
});

enum class PhyDrvType { Other = 1, Sata = 3, Sas = 4 };

// An interface not listed here goes out as Other, 1.
constexpr std::array driveTypes{
    Entry{DiskInterface::Sata, PhyDrvType::Sata},
    Entry{DiskInterface::Sas, PhyDrvType::Sas},
};

/// Such a change leaves the disk itself as healthy as it was.
bool onlyAPathChanged(DiskEvent event, const DiskAlert& fields) {
    const DiskStatus previous{fields.previousStatus};
    const DiskStatus current{fields.currentStatus};
    // Covers the loss of one path by a disk that was Ok, and the way back. A disk that goes from
    // Failed to OnePathFailed is not such a case and gets its trap from extendedStatusTraps, with
    // the status Ok.
    return (event == DiskEvent::Ok && previous == DiskStatus::OnePathFailed) ||
           (event == DiskEvent::ExtendedStatus && previous == DiskStatus::Ok && current == DiskStatus::OnePathFailed);
}

Trap trapOf(const DiskTrap& row, const DiskAlert& fields) {
    const int controller = fields.controllerIndex;
    const int drive = fields.driveIndex;
    // A cell of the drive table: the column, then the controller and the drive, which together
    // pick the row.
    const auto column = [&](int number) { return enterpriseOid.with(3, 2, 5, 1, 1, number, controller, drive); };
    const PhyDrvType type = lookUp(driveTypes, DiskInterface{fields.driveInterface}, PhyDrvType::Other);
    // The conditional widens its result to int or more; the declared type brings it back to the
    // two bytes that this variable needs.
    const std::uint16_t failureCode = row.failureCode == FailureCode::LastReason ? fields.lastFailureReason : 0;
    Trap trap =
        storageTrap(row.number, row.flags,
                    {
                        {"cvkDaCntlrHwLocation", controllerLocationOid(controller), fields.controllerLogicalLocation},
                        {"cvkDaPhyDrvCntlrIndex", column(1), controller},
                        {"cvkDaPhyDrvIndex", column(2), drive},
                        {"cvkDaPhyDrvLocationString", column(64), fields.hwLogicalLocation},
                        {"cvkDaPhyDrvType", column(60), static_cast<int>(type)},
                        {"cvkDaPhyDrvModel", column(3), fields.model},
                        {"cvkDaPhyDrvFWRev", column(4), fields.firmwareVersion},
                        {"cvkDaPhyDrvSerialNum", column(51), fields.serialNumber},
                        {"cvkDaPhyDrvFailureCode", column(55), failureCode},  // the one integer of two bytes
                        {"cvkDaPhyDrvStatus", column(37), static_cast<int>(row.status)},
                        {"cvkDaPhyDrvBusNumber", column(50), fields.boxNumber},
                    });
    // For the events of this trap currentStatus is sent as a wear code, whereas onlyAPathChanged
    // and the extended statuses read the same field as a DiskStatus.
    if (row.number == wearTrap) {
        const TrapVariable wear{"cvkDaPhyDrvSSDWearStatus", column(73), int{fields.currentStatus}};
        trap.variables.push_back(wear);
    }
    return trap;
}

std::optional<Trap> trapOf(DiskEvent event, const DiskAlert& fields) {
    const auto* row = findRow(diskTraps, event);
    if (row == nullptr) {
        return std::nullopt;
    }
    if (event == DiskEvent::ExtendedStatus) {
        // EraseQueued goes out as status 7 and OnePathFailed as 2; for other statuses the event's
        // own row is the fallback.
        return trapOf(lookUp(extendedStatusTraps, DiskStatus{fields.currentStatus}, row->value), fields);
    }
    return trapOf(row->value, fields);
}

void setHardwareTexts(Alert& alert, const DiskAlert& fields) {
    setUnlessEmpty(alert, &Alert::setHWFirmwareVersion, fields.firmwareVersion, "Tarn Array Physical Drive:");
    setUnlessEmpty(alert, &Alert::setHWLogicalLocation, fields.hwLogicalLocation);
    setUnlessEmpty(alert, &Alert::setHWPhysicalLocation, fields.hwPhysicalLocation);
    setUnlessEmpty(alert, &Alert::setDeviceControllerLogicalLocation, fields.controllerLogicalLocation);
    // A serial number with this text stands for a missing one, so the property is not set. The
    // trap still sends the text as it is.
    if (!contains(fields.serialNumber, "NoSerialNum")) {
        setUnlessEmpty(alert, &Alert::setHWSerialNumber, fields.serialNumber, "Tarn Array Physical Disk:");
    }
    setUnlessEmpty(alert, &Alert::setDeviceModel, fields.model);
}

}  // namespace

ZOK_TarnArrayDiskDriveIndication::ZOK_TarnArrayDiskDriveIndication(const Logger& log, std::string_view ns)
    : StorageSender(log, ns, "ZOK_TarnArrayDiskDriveIndication", oidCount) {}

void ZOK_TarnArrayDiskDriveIndication::sendIndication(DiskEvent event, const DiskAlert& fields,
                                                      const std::string& alertingElementPath,
                                                      const CmpiContext& context) const {
    auto alert = newAlertAbout(event, alertingElementPath);
    if (!alert) {
        return;
    }
    setHardwareTexts(*alert, fields);
    alert->setRecordFields(context);

    CmpiInstance indication = alert->getInstance();
    log().info("set variable properties: Description: %s Drive Interface: %d", fields.failureDescription.c_str(),
               fields.driveInterface);
    // An empty failure description leaves out the interface and the last failure's text too.
    if (!fields.failureDescription.empty()) {
        addVariables(indication, {{"FailureDescription", VariableType::String, fields.failureDescription},
                                  {"DriveInterface", VariableType::Uint16, std::to_string(fields.driveInterface)},
                                  {"LastFailureDescription", VariableType::String, fields.lastFailureDescription}});
    }

    log().info("Tarn Array Disk Drive populating SNMP trap info");
    // Returns before send, so neither the indication nor a trap goes out, though the instance is
    // already built.
    if (onlyAPathChanged(event, fields)) {
        return;
    }
    const auto trap = trapOf(event, fields);
    if (trap) {
        log().info("Tarn Array Disk Drive sending SNMP trap info");
    }
    // The instance is moved from and must not be used after this. The trap is empty for an event
    // without a row in diskTraps.
    send(std::move(indication), trap, context);
}

}  // namespace ZOK
