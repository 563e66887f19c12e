/*
 * Declares the chassis instance and the association that packages the computer system in it. The
 * chassis keeps both records and picks between them on request, while the association keeps only
 * the GUID it needs from the system record.
 */
#pragma once

#include "model/ComputerSystem.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

/// The server's chassis or, on IronKite, that of one blade.
class ZOK_ComputerSystemChassis final : public CmpiManagedInstance {
public:
    // Both records are taken by value and moved in, so the chassis does not depend on the caller's
    // records.
    ZOK_ComputerSystemChassis(const Logger& log, std::string_view ns, BladeRecord blade, SystemRecord system)
        : CmpiManagedInstance(log, ns, "ZOK_ComputerSystemChassis"),
          _blade(std::move(blade)),
          _system(std::move(system)) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    void describeBlade(CmpiInstance& instance) const;
    void describeServer(CmpiInstance& instance) const;

    BladeRecord _blade;
    // Also consulted for blades, because it tells whether this is an IronKite.
    SystemRecord _system;
};

class ZOK_ComputerSystemPackage final : public Association {
public:
    // `record` is read during construction only and need not outlive it.
    ZOK_ComputerSystemPackage(const Logger& log, std::string_view ns, const ZOK_ComputerSystemChassis* chassis,
                              const ZOK_ComputerSystem* system, const SystemRecord& record)
        : Association(log, ns, "ZOK_ComputerSystemPackage", {"Antecedent", chassis}, {"Dependent", system}),
          _platformGuid(tryRead(record, &SystemRecord::getSystemUUID)) {}

    CmpiInstance getInstance() const override;

private:
    // Empty when the UUID could not be read.
    std::optional<std::string> _platformGuid;
};

}  // namespace ZOK
