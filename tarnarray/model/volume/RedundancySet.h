#pragma once

#include <cstdint>

#include "model/StorageInstance.h"

namespace ZOK {

/// The disks of a logical drive that has spares.
class ZOK_TAStorageRedundancySet final : public LogicalDriveInstance {
public:
    ZOK_TAStorageRedundancySet(const Logger& log, std::string_view ns, int controllerNumber,
                               const TarnArrayLogicalDisk& drive, TarnArrayController* controller)
        : LogicalDriveInstance(log, ns, "ZOK_TAStorageRedundancySet", controllerNumber, drive, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Looks in the controller's snapshot whether a spare is still available.
    void manageDynamic(bool indicationsActive);

private:
    enum class RedundancyStatus : std::uint16_t { FullyRedundant = 2, RedundancyLost = 4 };

    RedundancyStatus _status = RedundancyStatus::FullyRedundant;
};

}  // namespace ZOK
