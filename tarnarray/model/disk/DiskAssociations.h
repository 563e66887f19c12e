// The associations among the instances that model one physical disk, and with its array system.
#pragma once

#include "model/ElementSoftware.h"
#include "model/arraysystem/ArraySystem.h"
#include "model/disk/DiskDrive.h"
#include "model/disk/DiskFirmware.h"
#include "model/disk/DiskPackage.h"
#include "model/disk/MediaAccessStatData.h"
#include "model/volume/StorageExtent.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

class ZOK_TAArraySystemDiskDrive final : public Association {
public:
    ZOK_TAArraySystemDiskDrive(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                               const ZOK_TADiskDrive* drive)
        : Association(log, ns, "ZOK_TAArraySystemDiskDrive", {"GroupComponent", system}, {"PartComponent", drive}) {}
};

class ZOK_TAArraySystemStorageExtent final : public Association {
public:
    ZOK_TAArraySystemStorageExtent(const Logger& log, std::string_view ns, const ZOK_TAArraySystem* system,
                                   const ZOK_TAStorageExtent* extent)
        : Association(log, ns, "ZOK_TAArraySystemStorageExtent", {"GroupComponent", system},
                      {"PartComponent", extent}) {}
};

class ZOK_TADiskDriveStorageExtent final : public Association {
public:
    ZOK_TADiskDriveStorageExtent(const Logger& log, std::string_view ns, const ZOK_TADiskDrive* drive,
                                 const ZOK_TAStorageExtent* extent)
        : Association(log, ns, "ZOK_TADiskDriveStorageExtent", {"Antecedent", drive}, {"Dependent", extent}) {}
};

class ZOK_TADiskPhysicalPackageDiskDrive final : public Association {
public:
    ZOK_TADiskPhysicalPackageDiskDrive(const Logger& log, std::string_view ns, const ZOK_TADiskPhysicalPackage* package,
                                       const ZOK_TADiskDrive* drive)
        : Association(log, ns, "ZOK_TADiskPhysicalPackageDiskDrive", {"Dependent", drive}, {"Antecedent", package}) {}
};

class ZOK_TADiskPhysicalPackageDiskDriveLocation final : public Association {
public:
    ZOK_TADiskPhysicalPackageDiskDriveLocation(const Logger& log, std::string_view ns,
                                               const ZOK_TADiskPhysicalPackage* package,
                                               const ZOK_TADiskDriveLocation* location)
        : Association(log, ns, "ZOK_TADiskPhysicalPackageDiskDriveLocation", {"PhysicalLocation", location},
                      {"Element", package}) {}
};

class ZOK_TADiskDriveMediaAccessStatData final : public Association {
public:
    ZOK_TADiskDriveMediaAccessStatData(const Logger& log, std::string_view ns, const ZOK_TADiskDrive* drive,
                                       const ZOK_TAMediaAccessStatData* statistics)
        : Association(log, ns, "ZOK_TADiskDriveMediaAccessStatData", {"ManagedElement", drive}, {"Stats", statistics}) {
    }
};

class ZOK_TADiskDriveDiskDriveFirmware final : public ElementSoftware {
public:
    ZOK_TADiskDriveDiskDriveFirmware(const Logger& log, std::string_view ns, const ZOK_TADiskDrive* drive,
                                     const ZOK_TADiskDriveFirmware* firmware)
        : ElementSoftware(log, ns, "ZOK_TADiskDriveDiskDriveFirmware", drive, firmware) {}
};

class ZOK_TATarnDrvCarrierAppElementFirmwareIdentity final : public ElementSoftware {
public:
    ZOK_TATarnDrvCarrierAppElementFirmwareIdentity(const Logger& log, std::string_view ns, const ZOK_TADiskDrive* drive,
                                                   const ZOK_TATarnDriveCarrierAppFirmware* firmware)
        : ElementSoftware(log, ns, "ZOK_TATarnDrvCarrierAppElementFirmwareIdentity", drive, firmware) {}
};

class ZOK_TATarnDrvCarrierAppInstalledFirmwareIdentity final : public Association {
public:
    ZOK_TATarnDrvCarrierAppInstalledFirmwareIdentity(const Logger& log, std::string_view ns,
                                                     const ZOK_TAArraySystem* system,
                                                     const ZOK_TATarnDriveCarrierAppFirmware* firmware)
        : Association(log, ns, "ZOK_TATarnDrvCarrierAppInstalledFirmwareIdentity", {"System", system},
                      {"InstalledSoftware", firmware}) {}
};

class ZOK_TATarnDrvCarrierBootldrElementFirmwareIdentity final : public ElementSoftware {
public:
    ZOK_TATarnDrvCarrierBootldrElementFirmwareIdentity(const Logger& log, std::string_view ns,
                                                       const ZOK_TADiskDrive* drive,
                                                       const ZOK_TATarnDriveCarrierBootldrFirmware* firmware)
        : ElementSoftware(log, ns, "ZOK_TATarnDrvCarrierBootldrElementFirmwareIdentity", drive, firmware) {}
};

class ZOK_TATarnDrvCarrierBootldrInstalledFirmwareIdentity final : public Association {
public:
    ZOK_TATarnDrvCarrierBootldrInstalledFirmwareIdentity(const Logger& log, std::string_view ns,
                                                         const ZOK_TAArraySystem* system,
                                                         const ZOK_TATarnDriveCarrierBootldrFirmware* firmware)
        : Association(log, ns, "ZOK_TATarnDrvCarrierBootldrInstalledFirmwareIdentity", {"System", system},
                      {"InstalledSoftware", firmware}) {}
};

}  // namespace ZOK
