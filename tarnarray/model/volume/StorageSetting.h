#pragma once

#include "model/StorageInstance.h"

namespace ZOK {

/// The redundancy goals of one logical drive, which follow from its RAID level.
class ZOK_TAStorageSetting final : public LogicalDriveInstance {
public:
    ZOK_TAStorageSetting(const Logger& log, std::string_view ns, int controllerNumber,
                         const TarnArrayLogicalDisk& drive, TarnArrayController* controller)
        : LogicalDriveInstance(log, ns, "ZOK_TAStorageSetting", controllerNumber, drive, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
