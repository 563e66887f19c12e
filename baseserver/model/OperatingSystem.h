/*
 * Declares the operating system's instance and the two associations that link it to the computer
 * system. The instance owns its record and guards it with a lock, because a boot answer may be
 * added after the build. The associations are built from pointers to both ends, so these must be
 * created first.
 */
#pragma once

#include <mutex>

#include "model/ComputerSystem.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

/// CIM's operating-system types.
enum class OSType : std::uint16_t { Unknown = 0, Linux = 36, VM = 39 };

// Needs just a record, so the type can be found without building an instance.
OSType osTypeOf(const SystemRecord& system);

class ZOK_OperatingSystem final : public CmpiManagedInstance {
public:
    ZOK_OperatingSystem(const Logger& log, std::string_view ns, SystemRecord system)
        : CmpiManagedInstance(log, ns, "ZOK_OperatingSystem"), _system(std::move(system)) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// For an answer of the hypervisor that comes after the build.
    void setBootInfo(const BootInfo& boot);

private:
    // Returns a copy, as a reference would be read after the lock is gone.
    SystemRecord record() const;

    /// Requests read the record while a pass may still complete it.
    mutable std::mutex _recordLock;
    // Read it through record(), never directly, since setBootInfo may be writing.
    SystemRecord _system;
};

class ZOK_RunningOS final : public Association {
public:
    ZOK_RunningOS(const Logger& log, std::string_view ns, const ZOK_OperatingSystem* os,
                  const ZOK_ComputerSystem* system)
        : Association(log, ns, "ZOK_RunningOS", {"Antecedent", os}, {"Dependent", system}) {}
};

// Links the same two instances as ZOK_RunningOS, but as part and group.
class ZOK_InstalledOS final : public Association {
public:
    ZOK_InstalledOS(const Logger& log, std::string_view ns, const ZOK_OperatingSystem* os,
                    const ZOK_ComputerSystem* system)
        : Association(log, ns, "ZOK_InstalledOS", {"PartComponent", os}, {"GroupComponent", system}) {}
};

}  // namespace ZOK
