#pragma once

#include <cstdint>
#include <string>

#include "model/Identify.h"
#include "model/StorageInstance.h"

namespace ZOK {

/// Such as "Logical Volume 1 (RAID 5)". People count volumes from 1, the controller from 0.
std::string logicalVolumeName(const TarnArrayLogicalDisk& drive);

/// One logical drive, as the host sees it.
class ZOK_TAStorageVolume final : public LogicalDriveInstance {
public:
    ZOK_TAStorageVolume(const Logger& log, std::string_view ns, int controllerNumber, const TarnArrayLogicalDisk& drive,
                        TarnArrayController* controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// "Identify" lights the drive's disks, spares included.
    MethodResult invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const;

private:
    bool identifyMembers(std::uint32_t duration) const;

    /// As it was when the volume was first seen.
    std::int32_t _acceleratorStatus;
};

}  // namespace ZOK
