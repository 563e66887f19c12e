// A physical disk as a thing that can be taken out, and the place where it sits.
#pragma once

#include "model/StorageInstance.h"

namespace ZOK {

class ZOK_TADiskPhysicalPackage final : public DiskInstance {
public:
    ZOK_TADiskPhysicalPackage(const Logger& log, std::string_view ns, int controllerNumber,
                              const TarnArrayPhysicalDisk& disk, TarnArrayController* controller)
        : DiskInstance(log, ns, "ZOK_TADiskPhysicalPackage", controllerNumber, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

class ZOK_TADiskDriveLocation final : public DiskInstance {
public:
    ZOK_TADiskDriveLocation(const Logger& log, std::string_view ns, int controllerNumber,
                            const TarnArrayPhysicalDisk& disk, TarnArrayController* controller)
        : DiskInstance(log, ns, "ZOK_TADiskDriveLocation", controllerNumber, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
