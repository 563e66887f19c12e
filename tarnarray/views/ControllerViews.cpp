#include "views/ControllerViews.h"

#include <array>

#include "common/Read.h"
#include "common/Table.h"

namespace ZOK {
namespace {

using Data = TarnArrayControllerData;
using Charge = CVVC_TABattery::Charge;
using Condition = CVVC_TABattery::Condition;

constexpr std::array controllerHealth{
    Entry{ControllerOperationalStatus::Ok, Health::Ok},
    Entry{ControllerOperationalStatus::Degraded, Health::Degraded},
    Entry{ControllerOperationalStatus::Failed, Health::MajorFailure},
};

constexpr std::array batteryConditions{
    Entry{BatteryStatus::Ok, Condition{Health::Ok, Charge::FullyCharged}},
    Entry{BatteryStatus::Failed, Condition{Health::MajorFailure, Charge::Unknown}},
    Entry{BatteryStatus::Charging, Condition{Health::Degraded, Charge::PartiallyCharged}},
};

std::string slotPart(const Data& data) {
    const auto slot = tryRead(data, &Data::getPCISlotNumber);
    if (!slot || *slot < 0) {
        return "";
    }
    return *slot == 0 ? " : Embedded" : concat(" : Slot ", *slot);
}

}  // namespace

CVVC_TAController::CVVC_TAController(const Logger& log, std::string_view ns, int controllerNumber,
                                     TarnArrayController* controller)
    : ViewInstance(log, ns, "CVVC_TAController", controllerNumber, controller),
      _seenChangeCount(controller->getPossibleSignificantDiskVectorChangeCount()) {
    markRescanned();
}

CmpiObjectPath CVVC_TAController::getPath() const {
    return withClassKeys(newPath(), "Name", "vmwController" + adapterName());
}

CmpiInstance CVVC_TAController::getInstance() const {
    log().info("CVVC_TAController::getInstance");
    const Data data = getController()->getTAData();
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ElementName", concat(readOr(data, &Data::getManufacturer), readOr(data, &Data::getModel),
                                               " Controller", slotPart(data), " : ", adapterName()));
    instance.addProperty("HealthState", _getHealthState(data));
    return instance;
}

bool CVVC_TAController::_needsRescan() {
    _seenChangeCount = getController()->getPossibleSignificantDiskVectorChangeCount();
    if (_seenChangeCount == getController()->getConsumedPossibleSignificantDiskVectorChangeCount()) {
        return false;
    }
    log().info("Internal controller %d needs rescan.\n", getControllerNumber());
    return true;
}

void CVVC_TAController::markRescanned() {
    getController()->setConsumedPossibleSignificantDiskVectorChangeCount(_seenChangeCount);
}

Health CVVC_TAController::_getHealthState(const Data& data) const {
    log().info("CVVC_TAController::_getHealthState");
    const auto status = tryRead(data, &Data::getControllerOperationalStatus);
    if (status) {
        log().info("controller operational status %d", static_cast<int>(*status));
    }
    const Health health = lookUp(controllerHealth, status, Health::Unknown);
    log().info("controller health state %d", low16(health));
    return health;
}

CmpiObjectPath CVVC_TAControllerFirmware::getPath() const {
    return withInstanceId(newPath(), "CVQ:" + _elementName());
}

CmpiInstance CVVC_TAControllerFirmware::getInstance() const {
    const Data data = getController()->getTAData();
    const std::string caption = _elementName() + " Firmware";
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ElementName", _elementName());
    instance.addProperty("Caption", caption);
    instance.addProperty("Name", caption);
    instance.addOptional("VersionString", tryRead(data, &Data::getFWVersion));
    instance.addOptional("Manufacturer", tryRead(data, &Data::getManufacturer));
    return instance;
}

CmpiObjectPath CVVC_TABattery::getPath() const {
    return devicePath(_elementName());
}

CmpiInstance CVVC_TABattery::getInstance() const {
    log().info("CVVC_TABattery::getInstance");
    const Condition condition = _getHealthState();
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ElementName", _elementName());
    instance.addProperty("HealthState", condition.health);
    instance.addProperty("BatteryStatus", condition.charge);
    return instance;
}

Condition CVVC_TABattery::_getHealthState() const {
    log().info("CVVC_TABattery::_getHealthState");
    const auto status = tryRead(getController()->getTAData(), &Data::getBatteryStatus);
    if (status) {
        log().info("Battery status %d", static_cast<int>(*status));
    }
    const Condition condition = lookUp(batteryConditions, status, Condition{});
    log().info("Battery health state %d", low16(condition.health));
    log().info("Battery charge status %d", low16(condition.charge));
    return condition;
}

}  // namespace ZOK
