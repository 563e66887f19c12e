/*
 * Declares the firmware instance of a programmable-logic device and two associations that tie it
 * to the computer system. The firmware takes its values at construction and has no setters, so it
 * needs no lock. Firmware and system must exist first, as the associations are built from pointers
 * to them.
 */
#pragma once

#include "model/ComputerSystem.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

/// The firmware of one programmable-logic device; they are numbered from 0.
class ZOK_CPLDFirmware final : public CmpiManagedInstance {
public:
    /// `kxChassisCPLD`: the device is on the backplane of a KX chassis.
    ZOK_CPLDFirmware(const Logger& log, std::string_view ns, std::string cpldFirmwareVersion, int index,
                     bool kxChassisCPLD, std::string productName);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::string _cpldFirmwareVersion;
    // Goes into the InstanceID key, so it must differ from device to device.
    int _index;
    // Chooses the wording in getInstance; the path does not depend on it.
    bool _kxChassisCPLD;
    std::string _productName;
};

class ZOK_CPLDElementFirmwareIdentity final : public Association {
public:
    ZOK_CPLDElementFirmwareIdentity(const Logger& log, std::string_view ns, const ZOK_ComputerSystem* system,
                                    const ZOK_CPLDFirmware* firmware)
        : Association(log, ns, "ZOK_CPLDElementFirmwareIdentity", {"Antecedent", firmware}, {"Dependent", system}) {}

    CmpiInstance getInstance() const override;
};

// Adds no properties of its own, so the base class's getInstance is enough.
class ZOK_CPLDInstalledFirmwareIdentity final : public Association {
public:
    ZOK_CPLDInstalledFirmwareIdentity(const Logger& log, std::string_view ns, const ZOK_CPLDFirmware* firmware,
                                      const ZOK_ComputerSystem* system)
        : Association(log, ns, "ZOK_CPLDInstalledFirmwareIdentity", {"System", system},
                      {"InstalledSoftware", firmware}) {}
};

}  // namespace ZOK
