/*
 * Turns enclosure events into an indication and an SNMP trap, and hands both to the base class to
 * send. An event is looked up in a constant table that gives the trap number, flags and status
 * code; the type of the event decides which trapOf overload, and so which table, is used. Both
 * senders fill their indication through the same helper. Nothing is built when newAlertAbout
 * returns no alert.
 */
#include "alerts/EnclosureSenders.h"

#include <array>

#include "common/Table.h"

namespace ZOK {
namespace {

// Three more than the eight values that trapOf lists for these traps. The temperature count is
// likewise three more than its single value, so a change to either list affects its count.
constexpr std::size_t enclosureOidCount = 11;
constexpr std::size_t temperatureOidCount = 4;

/// A part of an enclosure: its trap, and the column that holds its status.
struct Component {
    std::uint32_t trap;
    int column;
};
// Fans and power supplies share one trap layout and differ in the trap number and in the column
// from which the status cell takes its OID.
constexpr Component fans{.trap = 8029, .column = 7};
constexpr Component powerSupplies{.trap = 8031, .column = 11};

// These codes go out in the trap as numbers and are not those of TemperatureStatus: 3 is Faulty
// here but Degraded there.
enum class ComponentStatus { Ok = 2, Faulty = 3, Degraded = 5 };

struct EnclosureRow {
    EnclosureEvent key;
    Component component;
    TrapFlags flags;
    ComponentStatus status;
};

// A power supply that is not redundant and one that has failed send identical traps: number 8031,
// flag Degraded, status 3. A failed fan, by contrast, is flagged Failed.
constexpr std::array enclosureTraps{
    EnclosureRow{EnclosureEvent::PowerSupplyNotRedundant, powerSupplies, TrapFlags::Degraded, ComponentStatus::Faulty},
    EnclosureRow{EnclosureEvent::PowerSupplyOk, powerSupplies, TrapFlags::Ok, ComponentStatus::Ok},
    EnclosureRow{EnclosureEvent::PowerSupplyFailed, powerSupplies, TrapFlags::Degraded, ComponentStatus::Faulty},
    EnclosureRow{EnclosureEvent::FanOk, fans, TrapFlags::Ok, ComponentStatus::Ok},
    EnclosureRow{EnclosureEvent::FanDegraded, fans, TrapFlags::Degraded, ComponentStatus::Degraded},
    EnclosureRow{EnclosureEvent::FanFailed, fans, TrapFlags::Failed, ComponentStatus::Faulty},
};

enum class TemperatureStatus { Ok = 2, Degraded = 3, Failed = 4 };

struct TemperatureRow {
    TemperatureEvent key;
    std::uint32_t trap;
    TrapFlags flags;
    TemperatureStatus status;
};

// The trap number itself differs by severity here, whereas a fan or power supply keeps one number
// for all its states.
constexpr std::array temperatureTraps{
    TemperatureRow{TemperatureEvent::Ok, 8011, TrapFlags::Ok, TemperatureStatus::Ok},
    TemperatureRow{TemperatureEvent::Degraded, 8010, TrapFlags::Degraded, TemperatureStatus::Degraded},
    TemperatureRow{TemperatureEvent::Failed, 8009, TrapFlags::Failed, TemperatureStatus::Failed},
};

/// A cell of the SNMP table of enclosures.
Oid boxOid(int column, const EnclosureAlert& fields) {
    // The row is chosen by controller and box, with the box counted from 1. For column 7,
    // controller 1 and boxIndex 0, the enterprise OID is followed by 8.2.1.1.7.1.1.
    return enterpriseOid.with(8, 2, 1, 1, column, fields.controllerIndex, countedFromOne(fields.boxIndex));
}

std::optional<Trap> trapOf(EnclosureEvent event, const EnclosureAlert& fields) {
    const auto* row = findRow(enclosureTraps, event);
    // An event without a row yields no trap, but the indication is still built and passed to send.
    if (row == nullptr) {
        return std::nullopt;
    }
    const auto status = static_cast<int>(row->status);
    // The status value is named alike for both components, but its OID comes from the row: column
    // 7 for a fan, column 11 for a power supply.
    return storageTrap(row->component.trap, row->flags,
                       {
                           {"cvkSsBoxCntlrHwLocation", boxOid(18, fields), fields.controllerHwLocation},
                           {"cvkSsBoxCntlrIndex", boxOid(1, fields), fields.controllerIndex},
                           {"cvkSsBoxBusIndex", boxOid(2, fields), countedFromOne(fields.boxIndex)},
                           {"cvkSsBoxVendor", boxOid(6, fields), fields.vendor},
                           {"cvkSsBoxModel", boxOid(4, fields), fields.model},
                           {"cvkSsBoxSerialNumber", boxOid(17, fields), fields.serialNumber},
                           {"cvkSsBoxFanorPowerSupplyStatus", boxOid(row->component.column, fields), status},
                           {"cvkSsBoxLocationString", boxOid(23, fields), fields.hwLogicalLocation},
                       });
}

std::optional<Trap> trapOf(TemperatureEvent event, const EnclosureAlert& fields) {
    const auto* row = findRow(temperatureTraps, event);
    if (row == nullptr) {
        return std::nullopt;
    }
    return storageTrap(row->trap, row->flags,
                       {{"cvkTAEncTempTrapStatus", boxOid(9, fields), static_cast<int>(row->status)}});
}

// Changes the caller's alert in place and returns its instance. Vendor and controller location are
// not used here; they appear only in the trap.
CmpiInstance enclosureIndication(Alert& alert, const EnclosureAlert& fields, const Logger& log,
                                 const CmpiContext& context) {
    setUnlessEmpty(alert, &Alert::setHWLogicalLocation, fields.hwLogicalLocation);
    setUnlessEmpty(alert, &Alert::setHWSerialNumber, fields.serialNumber, "Tarn Array Enclosure:");
    setUnlessEmpty(alert, &Alert::setDeviceModel, fields.model);
    alert.setRecordFields(context);
    log.info("Tarn Array Enclosure - populating SNMP trap info");
    return alert.getInstance();
}

}  // namespace

ZOK_TarnArrayStorageEnclosureIndication::ZOK_TarnArrayStorageEnclosureIndication(const Logger& log, std::string_view ns)
    : StorageSender(log, ns, "ZOK_TarnArrayStorageEnclosureIndication", enclosureOidCount) {}

void ZOK_TarnArrayStorageEnclosureIndication::sendIndication(EnclosureEvent event, const EnclosureAlert& fields,
                                                             const std::string& alertingElementPath,
                                                             const CmpiContext& context) const {
    // The alert is optional and is dereferenced only inside this branch.
    if (auto alert = newAlertAbout(event, alertingElementPath)) {
        send(enclosureIndication(*alert, fields, log(), context), trapOf(event, fields), context);
    }
}

ZOK_TarnArrayStorageEnclosureTempIndication::ZOK_TarnArrayStorageEnclosureTempIndication(const Logger& log,
                                                                                         std::string_view ns)
    : StorageSender(log, ns, "ZOK_TarnArrayStorageEnclosureTempIndication", temperatureOidCount) {}

void ZOK_TarnArrayStorageEnclosureTempIndication::sendIndication(TemperatureEvent event, const EnclosureAlert& fields,
                                                                 const std::string& alertingElementPath,
                                                                 const CmpiContext& context) const {
    if (auto alert = newAlertAbout(event, alertingElementPath)) {
        send(enclosureIndication(*alert, fields, log(), context), trapOf(event, fields), context);
    }
}

}  // namespace ZOK
