#pragma once

#include "model/StorageInstance.h"

namespace ZOK {

/// A disk's error and activity counters. The key has no controller number, so two disks without a serial number in the
/// same box and bay of different controllers share a path.
class ZOK_TAMediaAccessStatData final : public DiskInstance {
public:
    ZOK_TAMediaAccessStatData(const Logger& log, std::string_view ns, int controllerNumber,
                              const TarnArrayPhysicalDisk& disk, TarnArrayController* controller)
        : DiskInstance(log, ns, "ZOK_TAMediaAccessStatData", controllerNumber, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
