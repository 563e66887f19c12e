#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "model/ServerRecords.h"
#include "zokcmpi/CmpiBroker.h"

namespace ZOK {

/// What the hypervisor says of its running image. Both texts are empty when it has none that can be read.
struct BootInfo {
    std::string hostOSCaption;
    std::string lastBootUpTime;

    /// Nothing unless `lastBootUpTime` names a point in time.
    std::optional<std::time_t> bootUpTime() const;

    /// Only the hypervisor knows the two, so a record of the server learns them from here.
    void storeIn(SystemRecord& system) const;
};

/// Throws CmpiStatus when the object manager does not answer, as while it is still starting.
BootInfo getHypervisorBootInfo(const Logger& log, const CmpiContext& context);

}  // namespace ZOK
