/*
 * Turns a controller or accelerator event and its gathered fields into a CMPI indication and, for
 * some events, an SNMP trap. Both senders take the same path: newAlertAbout makes the alert,
 * controllerIndication fills it and takes the instance, trapOf picks the trap, and send gets both.
 * The event's type chooses the overload of trapOf. An event without a trap still goes to send,
 * with an empty optional in the trap's place.
 */
#include "alerts/ControllerSenders.h"

#include <array>
#include <cinttypes>

#include "common/Table.h"
#include "core/StorageConstants.h"

namespace ZOK {
namespace {

// Each of these two counts is three more than the most variables listed below for one trap of its
// sender: 2 for the controller, 5 + 2 for a cache trap. Adding a variable to a trap upsets this
// relation.
constexpr std::size_t controllerOidCount = 5;
constexpr std::size_t acceleratorOidCount = 10;

constexpr std::uint32_t controllerStatusTrap = 3015;
constexpr std::uint32_t cacheStatusTrap = 3038;
constexpr std::uint32_t batteryFailedTrap = 3040;

// These numbers go out in the trap and are not those of ControllerEvent: Failed is 2 as an event
// but 3 here.
enum class BoardStatus { Ok = 2, Failed = 3 };

struct ControllerRow {
    ControllerEvent key;
    TrapFlags flags;
    BoardStatus status;
};

constexpr std::array controllerTraps{
    ControllerRow{ControllerEvent::Ok, TrapFlags::Ok, BoardStatus::Ok},
    ControllerRow{ControllerEvent::Failed, TrapFlags::Failed, BoardStatus::Failed},
};

enum class AccelStatus { Enabled = 3, TemporarilyDisabled = 4, PermanentlyDisabled = 5, Failed = 9 };

struct CacheRow {
    AcceleratorEvent key;
    TrapFlags flags;
    AccelStatus status;
    // Whether the trap's error code is derived from the cache state; if not, it is noCacheError.
    bool givesReason;
};

// Events without a row, such as BatteryOk or KeyMemoryFailed, get no trap. BatteryFailed has no
// row either, because trapOf handles it before the lookup.
constexpr std::array cacheTraps{
    CacheRow{AcceleratorEvent::CacheOk, TrapFlags::Ok, AccelStatus::Enabled, false},
    CacheRow{AcceleratorEvent::CacheTemporarilyDisabled, TrapFlags::Ok, AccelStatus::TemporarilyDisabled, true},
    CacheRow{AcceleratorEvent::CachePermanentlyDisabled, TrapFlags::Degraded, AccelStatus::PermanentlyDisabled, true},
    CacheRow{AcceleratorEvent::CacheFailed, TrapFlags::Failed, AccelStatus::Failed, false},
};

/// SNMP numbers the reasons for a disabled cache otherwise than the controller. The index is the cache state.
constexpr std::array cacheErrorCodes{2, 2, 15, 12, 4, 6, 9, 5, 5, 13, 10, 3, 8, 17, 2, 21, 25, 26, 27, 28, 29};
constexpr int otherCacheError = 1;
constexpr int noCacheError = 2;

// With 21 entries, states 0 to 20 are looked up: 2 gives 15 and 20 gives 29. From 21 on the result
// is otherCacheError, 1, and the table is not read past its end.
int cacheErrorCode(std::uint16_t cacheState) {
    return cacheState < cacheErrorCodes.size() ? cacheErrorCodes[cacheState] : otherCacheError;
}

/// A cell of the SNMP table of accelerators.
constexpr Oid acceleratorOid(int column, int controllerIndex) {
    return enterpriseOid.with(3, 2, 2, 2, 1, column, controllerIndex);
}

std::optional<Trap> trapOf(ControllerEvent event, const ControllerAlert& fields) {
    const auto* row = findRow(controllerTraps, event);
    if (row == nullptr) {
        return std::nullopt;
    }
    const int index = fields.controllerIndex;
    return storageTrap(controllerStatusTrap, row->flags,
                       {
                           {"cvkDaCtrlrSlot", controllerOid(5, index), fields.controllerSlot},
                           {"cvkDaCtrlrBoardStatus", controllerOid(10, index), static_cast<int>(row->status)},
                       });
}

Trap acceleratorTrap(std::uint32_t number, TrapFlags flags, const ControllerAlert& fields) {
    constexpr const char* modelCode = "27";
    const int index = fields.controllerIndex;
    // From bytes to whole kibibytes, rounded down: 1073741824 becomes 1048576 and 1000 becomes 0.
    // The largest 32-bit size gives 4194303, so the cast to int cannot overflow.
    const auto kibibytes = static_cast<int>(fields.cacheSizeTotal / 1024);
    return storageTrap(number, flags,
                       {
                           {"cvkDaCtrlrHwLocation", controllerLocationOid(index), fields.controllerHwLocation},
                           {"cvkDaCtrlrModel", controllerOid(2, index), modelCode},
                           {"ckvDaAccelCtrlrIndex", acceleratorOid(1, index), index},
                           {"cvkDaAccelSerialNumber", acceleratorOid(11, index), fields.cacheSerialNumber},
                           {"cvkDaAccelTotalMemory", acceleratorOid(12, index), kibibytes},
                       });
}

std::optional<Trap> trapOf(AcceleratorEvent event, const ControllerAlert& fields) {
    // Comes before the lookup since the battery's trap has its own number and neither a status nor
    // an error code.
    if (event == AcceleratorEvent::BatteryFailed) {
        return acceleratorTrap(batteryFailedTrap, TrapFlags::Failed, fields);
    }
    const auto* row = findRow(cacheTraps, event);
    if (row == nullptr) {
        return std::nullopt;
    }
    const int index = fields.controllerIndex;
    // The field holds the controller's cache state and needs translating: state 3 goes out as 12
    // if the row gives a reason, and as 2 if not.
    const int errorCode = row->givesReason ? cacheErrorCode(fields.errorCode) : noCacheError;
    Trap trap = acceleratorTrap(cacheStatusTrap, row->flags, fields);
    trap.variables.push_back({"ckkDaAccelStatus", acceleratorOid(2, index), static_cast<int>(row->status)});
    trap.variables.push_back({"cvkDaAccelErrCode", acceleratorOid(5, index), errorCode});
    return trap;
}

CmpiInstance controllerIndication(Alert& alert, const ControllerAlert& fields, const Logger& log,
                                  const CmpiContext& context) {
    constexpr std::string_view prefix = "Tarn Array Controller:";
    setUnlessEmpty(alert, &Alert::setHWLogicalLocation, fields.controllerHwLocation);
    setUnlessEmpty(alert, &Alert::setHWFirmwareVersion, fields.firmwareVersion, prefix);
    setUnlessEmpty(alert, &Alert::setHWManufacturer, fields.manufacturer);
    setUnlessEmpty(alert, &Alert::setHWSerialNumber, fields.serialNumber, prefix);
    setUnlessEmpty(alert, &Alert::setDeviceModel, fields.model);
    alert.setRecordFields(context);

    CmpiInstance indication = alert.getInstance();
    log.info("set variable properties: Description: %s CacheSizeTotal: %" PRIu32 " CacheSerialNumber: %s",
             fields.failureDescription.c_str(), fields.cacheSizeTotal, fields.cacheSerialNumber.c_str());
    // Without a failure description the cache's size and serial number are left out as well,
    // though the log line above has them. The size is in bytes here, unlike in the trap.
    if (!fields.failureDescription.empty()) {
        addVariables(indication, {{"FailureDescription", VariableType::String, fields.failureDescription},
                                  {"CacheSizeTotal", VariableType::Uint32, std::to_string(fields.cacheSizeTotal)},
                                  {"CacheSerialNumber", VariableType::String, fields.cacheSerialNumber}});
    }
    return indication;
}

}  // namespace

ZOK_TarnArrayCntlrIndication::ZOK_TarnArrayCntlrIndication(const Logger& log, std::string_view ns)
    : StorageSender(log, ns, "ZOK_TarnArrayCntlrIndication", controllerOidCount) {}

void ZOK_TarnArrayCntlrIndication::sendIndication(ControllerEvent event, const ControllerAlert& fields,
                                                  const std::string& alertingElementPath,
                                                  const CmpiContext& context) const {
    if (auto alert = newAlertAbout(event, alertingElementPath)) {
        send(controllerIndication(*alert, fields, log(), context), trapOf(event, fields), context);
    }
}

ZOK_TarnArrayIndication::ZOK_TarnArrayIndication(const Logger& log, std::string_view ns)
    : StorageSender(log, ns, "ZOK_TarnArrayIndication", acceleratorOidCount) {}

void ZOK_TarnArrayIndication::sendIndication(AcceleratorEvent event, const ControllerAlert& fields,
                                             const std::string& alertingElementPath, const CmpiContext& context) const {
    // A heartbeat concerns no element, so an empty path is passed on whatever the caller gave.
    const bool heartbeat = event == AcceleratorEvent::Heartbeat;
    if (auto alert = newAlertAbout(event, heartbeat ? "" : alertingElementPath)) {
        if (heartbeat) {
            alert->appendIdToSummary();
        }
        send(controllerIndication(*alert, fields, log(), context), trapOf(event, fields), context);
    }
}

// The default fields have no failure description, so no variables are added, and trapOf finds no
// row for this event: a heartbeat is an indication without a trap.
void sendHeartbeat(const Logger& log, const CmpiContext& context) {
    ZOK_TarnArrayIndication(log, storageNamespace).sendIndication(AcceleratorEvent::Heartbeat, {}, "", context);
}

}  // namespace ZOK
