#pragma once

#include <functional>
#include <string>

#include "host/Trap.h"
#include "host/Value.h"

namespace host {

/// Hears what providers send out, in the order in which they send it. It is called on the sender's thread, one
/// event at a time, and must make no request of the object manager.
struct Listener {
    std::function<void(const Instance&)> onIndication;
    std::function<void(const Trap&)> onTrap;
    /// Any other effect on the hardware, as its line of JSON.
    std::function<void(const std::string& line)> onEffect;
};

}  // namespace host
