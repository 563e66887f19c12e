#pragma once

#include <mutex>

#include "core/BootInfo.h"
#include "model/ServerRecords.h"
#include "zokbase/CmpiManagedInstance.h"
#include "zoksystem/ComputerSystemKDA.h"

namespace ZOK {

/// The server itself, named by its host name.
class ZOK_ComputerSystem final : public CmpiManagedInstance {
public:
    /// Without an access object there is no solution data.
    ZOK_ComputerSystem(const Logger& log, std::string_view ns, SystemRecord system, ComputerSystemKDA* access);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// For an answer of the hypervisor that comes after the build.
    void setBootInfo(const BootInfo& boot);

private:
    SystemRecord refreshedRecord() const;

    /// Requests run side by side, and each refreshes the record through the one access object.
    mutable std::mutex _recordLock;
    mutable SystemRecord _system;
    ComputerSystemKDA* _access;
};

}  // namespace ZOK
