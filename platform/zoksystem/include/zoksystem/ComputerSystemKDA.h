// Access to the server itself. A read returns 0 when it filled its record: not on failure, nor at the end of a walk.
// `cached` would accept an earlier reading. An access object serves one thread at a time.
#pragma once

#include <cstddef>
#include <memory>

#include "zoksystem/Records.h"

namespace ZOK {

class ComputerSystemKDA {
public:
    int getFirstData(bool cached, ComputerSystemKDADataObject& record);
    /// Reads anew the one thing in the record that can change while the server runs.
    int refreshSolutionData(ComputerSystemKDADataObject& record);

    int getFirstBladeData(bool cached, ComputerSystemChassisKDADataObject& record);
    int getNextBladeData(ComputerSystemChassisKDADataObject& record);

private:
    std::size_t _position = 0;
};

class ComputerSystemLedKDA {
public:
    int getFirstData(bool cached, ComputerSystemKDALedDataObject& record);
    int getNextData(ComputerSystemKDALedDataObject& record);

private:
    std::size_t _position = 0;
};

namespace ComputerSystemKDAx86 {

/// Tells the server that its operating system is up. 0 on success.
int _update_os_status();

}  // namespace ComputerSystemKDAx86

// Each gives null when the hardware cannot be reached.
std::unique_ptr<ComputerSystemKDA> computerSystemKDAFactory(const Logger& log);
std::unique_ptr<ComputerSystemLedKDA> computerSystemLedKDAFactory(const Logger& log);

}  // namespace ZOK
