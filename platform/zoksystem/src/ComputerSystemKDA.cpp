#include "zoksystem/ComputerSystemKDA.h"

#include "description/Description.h"
#include "description/Journal.h"

namespace ZOK {

using description::current;

int ComputerSystemKDADataObject::getCPLDFirmwareVersion(std::vector<std::string>& versions, bool& kxChassis) const {
    if (now().cpld.versions) {
        kxChassis = now().cpld.kxChassis;
    }
    return fill(versions, now().cpld.versions);
}

int ComputerSystemKDA::getFirstData(bool /*cached*/, ComputerSystemKDADataObject& record) {
    const auto server = current();
    if (!works(server->faults.baseServer.readSystem) || !server->system) {
        return -1;
    }
    static_cast<Record<readings::System>&>(record) = Record(*server->system);
    record._solution = server->system->solution;
    return 0;
}

int ComputerSystemKDA::refreshSolutionData(ComputerSystemKDADataObject& record) {
    const auto server = current();
    if (!works(server->faults.baseServer.refreshSolution) || !server->system) {
        return -1;
    }
    record._solution = server->system->solution;
    return 0;
}

int ComputerSystemKDA::getFirstBladeData(bool /*cached*/, ComputerSystemChassisKDADataObject& record) {
    const auto server = current();
    _position = 0;
    return walk(server->faults.baseServer.firstBlade, server->blades, _position, record);
}

int ComputerSystemKDA::getNextBladeData(ComputerSystemChassisKDADataObject& record) {
    const auto server = current();
    return walk(server->faults.baseServer.nextBlade, server->blades, _position, record);
}

int ComputerSystemLedKDA::getFirstData(bool /*cached*/, ComputerSystemKDALedDataObject& record) {
    const auto server = current();
    _position = 0;
    return walk(server->faults.baseServer.firstLed, server->leds, _position, record);
}

int ComputerSystemLedKDA::getNextData(ComputerSystemKDALedDataObject& record) {
    const auto server = current();
    return walk(server->faults.baseServer.nextLed, server->leds, _position, record);
}

int ComputerSystemKDAx86::_update_os_status() {
    description::journal("osStatus", {});
    return works(current()->faults.baseServer.updateOsStatus) ? 0 : -1;
}

std::unique_ptr<ComputerSystemKDA> computerSystemKDAFactory(const Logger& /*log*/) {
    return works(current()->faults.baseServer.openSystem) ? std::make_unique<ComputerSystemKDA>() : nullptr;
}

std::unique_ptr<ComputerSystemLedKDA> computerSystemLedKDAFactory(const Logger& /*log*/) {
    return works(current()->faults.baseServer.openLeds) ? std::make_unique<ComputerSystemLedKDA>() : nullptr;
}

}  // namespace ZOK
