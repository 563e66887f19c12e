/*
 * Declares the software identity of the provider package and the association that links it to the
 * computer system it is installed on.
 */
#pragma once

#include "model/OperatingSystem.h"

namespace ZOK {

/// The installed package of providers.
class ZOK_ZOKSoftwareIdentity final : public CmpiManagedInstance {
public:
    // The system record is read here and just the operating system type is kept, so the record
    // need not outlive this call.
    ZOK_ZOKSoftwareIdentity(const Logger& log, std::string_view ns, const SystemRecord& system)
        : CmpiManagedInstance(log, ns, "ZOK_ZOKSoftwareIdentity"), _targetOSType(osTypeOf(system)) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    OSType _targetOSType;
};

class ZOK_ZOKInstalledSoftwareIdentity final : public Association {
public:
    ZOK_ZOKInstalledSoftwareIdentity(const Logger& log, std::string_view ns, const ZOK_ZOKSoftwareIdentity* software,
                                     const ZOK_ComputerSystem* system)
        : Association(log, ns, "ZOK_ZOKInstalledSoftwareIdentity", {"InstalledSoftware", software},
                      {"System", system}) {}
};

}  // namespace ZOK
