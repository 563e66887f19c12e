/*
 * Models firmware images as instances and ties them to the computer system through associations.
 * The two final associations share a base that logs and then defers to Association. They name the
 * same two ends by different roles, and only ZOK_SystemElementFirmwareIdentity adds properties of
 * its own.
 */
#pragma once

#include "zokbase/CmpiManagedAssociation.h"
#include "zokfirmware/SFWKDA.h"

namespace ZOK {

using FirmwareRecord = SFWKDADataObject;

/// One image of the system firmware; they are numbered from 1.
class ZOK_SystemFirmware final : public CmpiManagedInstance {
public:
    // Takes the record by value and moves it in, so the instance can read it at any later time.
    ZOK_SystemFirmware(const Logger& log, std::string_view ns, FirmwareRecord firmware, int number)
        : CmpiManagedInstance(log, ns, "ZOK_SystemFirmware"), _firmware(std::move(firmware)), _number(number) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    FirmwareRecord _firmware;
    int _number;
};

/// Logs each operation. Its ends are paths, as firmware is served even when the computer system cannot be read.
class SystemFirmwareAssociation : public Association {
public:
    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
    CmpiObjectPath getAssociatedPath(const CmpiObjectPath& path) const override;

protected:
    using Association::Association;
};

class ZOK_SystemElementFirmwareIdentity final : public SystemFirmwareAssociation {
public:
    // The system path comes before the firmware path, though the firmware is the Antecedent; both
    // have one type, so a swap would compile.
    ZOK_SystemElementFirmwareIdentity(const Logger& log, std::string_view ns, const FirmwareRecord& record,
                                      const CmpiObjectPath& system, const CmpiObjectPath& firmware);

    CmpiInstance getInstance() const override;

private:
    bool _active;
};

class ZOK_SystemInstalledFirmwareIdentity final : public SystemFirmwareAssociation {
public:
    ZOK_SystemInstalledFirmwareIdentity(const Logger& log, std::string_view ns, const CmpiObjectPath& system,
                                        const CmpiObjectPath& firmware)
        : SystemFirmwareAssociation(log, ns, "ZOK_SystemInstalledFirmwareIdentity", {"System", system},
                                    {"InstalledSoftware", firmware}) {}
};

}  // namespace ZOK
