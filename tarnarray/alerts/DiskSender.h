#pragma once

#include <cstdint>
#include <string>

#include "alerts/StorageSender.h"

namespace ZOK {

enum class DiskEvent {
    Ok = 1,
    Failed = 2,
    Rebuilding = 3,
    PredictiveFailure = 4,
    ExtendedStatus = 5,  ///< Any extended status that has no event of its own.
    WornOut = 6,
    NotAuthenticated = 7,
    WearOk = 8,
    LifeCritical = 9,
    LifeVeryLow = 10,
    LifeLow = 11,
    WearUnknown = 12,
    Erasing = 13,
    EraseCompleted = 14,
};

struct DiskAlert {
    // Disk statuses, or SSD wear statuses when it was those that raised the event.
    std::uint16_t previousStatus = 0;
    std::uint16_t currentStatus = 0;
    std::string firmwareVersion;
    std::string hwLogicalLocation;
    std::string hwPhysicalLocation;
    std::string controllerLogicalLocation;
    std::string serialNumber;
    std::string model;
    int controllerIndex = 0;
    int driveIndex = 0;
    std::uint16_t driveInterface = 0;
    std::uint16_t lastFailureReason = 0;
    int boxNumber = 0;
    std::string lastFailureDescription;
    std::string failureDescription;
};

class ZOK_TarnArrayDiskDriveIndication final : public StorageSender {
public:
    ZOK_TarnArrayDiskDriveIndication(const Logger& log, std::string_view ns);

    /// Sends nothing for a healthy disk that loses one of its paths, nor when that path comes back.
    void sendIndication(DiskEvent event, const DiskAlert& fields, const std::string& alertingElementPath,
                        const CmpiContext& context) const;
};

}  // namespace ZOK
