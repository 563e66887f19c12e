// The views of logical drives and disks. Each is numbered by the position that its drive had when the view was made.
// A drive that is not found is no error: the view then gives only its keys and names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "views/ViewInstance.h"
#include "zokbase/OperationalStatus.h"

namespace ZOK {

/// By disk id, the position of the first disk that has it.
using DiskPositions = std::unordered_map<std::int32_t, std::size_t>;
DiskPositions positionsOf(const PhysicalDiskList& disks);

class CVVC_TAStorageVolume final : public ViewInstance {
public:
    CVVC_TAStorageVolume(const Logger& log, std::string_view ns, int controllerNumber, std::size_t index,
                         TarnArrayController* controller, const DiskPositions& diskPositions);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    std::optional<TarnArrayLogicalDisk> _findDrive() const;
    std::string _describe(const TarnArrayLogicalDisk& drive) const;
    Health _getHealthState(LogicalDriveStatus status) const;

    std::size_t _index;
    /// Positions shift when a drive is deleted, and this view is never rebuilt. Empty if it was made without a drive.
    std::optional<std::string> _serialNumber;
    std::string _deviceId;
    std::vector<std::size_t> _memberPositions;
};

class CVVC_TAStorageExtent final : public ViewInstance {
public:
    CVVC_TAStorageExtent(const Logger& log, std::string_view ns, int controllerNumber, std::size_t index,
                         TarnArrayController* controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    bool isOnController(int controllerNumber) const { return controllerNumber == getControllerNumber(); }

private:
    std::optional<TarnArrayPhysicalDisk> _findDisk() const;
    Health _getHealthState(DiskStatus status) const;

    std::size_t _index;
    std::string _deviceId;
};

}  // namespace ZOK
