#include "zokfirmware/SFWKDA.h"

#include "description/Description.h"

namespace ZOK {

int SFWKDA::getFirstData(SFWKDADataObject& record) {
    const auto server = description::current();
    _position = 0;
    return walk(server->faults.baseServer.firstFirmware, server->firmware, _position, record);
}

int SFWKDA::getNextData(SFWKDADataObject& record) {
    const auto server = description::current();
    return walk(server->faults.baseServer.nextFirmware, server->firmware, _position, record);
}

std::unique_ptr<SFWKDA> sfwKDAFactory(const Logger& /*log*/) {
    return works(description::current()->faults.baseServer.openFirmware) ? std::make_unique<SFWKDA>() : nullptr;
}

}  // namespace ZOK
