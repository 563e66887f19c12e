#pragma once

#include "model/Identify.h"
#include "model/StorageInstance.h"

namespace ZOK {

/// A physical disk as a device: its status, wear and capabilities.
class ZOK_TADiskDrive final : public DiskInstance {
public:
    ZOK_TADiskDrive(const Logger& log, std::string_view ns, int controllerNumber, const TarnArrayPhysicalDisk& disk,
                    TarnArrayController* controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    MethodResult invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const;
};

}  // namespace ZOK
