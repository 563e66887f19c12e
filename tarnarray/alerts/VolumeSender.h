/*
 * Declares the volume events, the hardware facts that go with one, and the sender that turns both
 * into an indication and a trap.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "alerts/StorageSender.h"

namespace ZOK {

// An event's number is also what newAlertAbout passes on to make the alert.
enum class VolumeEvent {
    Ok = 1,
    Failed = 2,
    Degraded = 3,
    PathFailed = 4,
    Expanding = 5,
    ExpansionQueued = 6,
    Unavailable = 7,
    CacheLost = 8,
    Encrypting = 9,
    KeyMissing = 10,
    InitializingParity = 11,
    ParityQueued = 12,
    Rekeying = 13,
};

struct VolumeAlert {
    std::string hwLogicalLocation;
    int controllerIndex = 0;
    int logicalDriveIndex = 0;     ///< Counted from 0.
    std::uint32_t statusCode = 0;  ///< The drive's status, which tells the kinds of Failed and of Degraded apart.
    // When this or the current status is empty, its property is left out of the indication.
    std::vector<std::uint32_t> previousStatus;
    std::vector<std::uint32_t> currentStatus;
    // When empty, the indication gets no FailureDescription variable.
    std::string failureDescription;
};

class ZOK_TarnArrayStorageVolumeIndication final : public StorageSender {
public:
    ZOK_TarnArrayStorageVolumeIndication(const Logger& log, std::string_view ns);

    void sendIndication(VolumeEvent event, const VolumeAlert& fields, const std::string& alertingElementPath,
                        const CmpiContext& context) const;
};

}  // namespace ZOK
