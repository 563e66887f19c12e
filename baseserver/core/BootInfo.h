#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "zokcmpi/CmpiBroker.h"

namespace ZOK {

/// What the hypervisor says of its running image. Both texts are empty when it cannot be asked.
struct BootInfo {
    std::string hostOSCaption;
    std::string lastBootUpTime;

    /// Nothing unless `lastBootUpTime` names a point in time.
    std::optional<std::time_t> bootUpTime() const;
};

BootInfo getHypervisorBootInfo(const Logger& log, const CmpiContext& context);

}  // namespace ZOK
