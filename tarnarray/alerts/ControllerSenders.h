#pragma once

#include <cstdint>
#include <string>

#include "alerts/StorageSender.h"

namespace ZOK {

enum class ControllerEvent { Ok = 1, Failed = 2 };

enum class AcceleratorEvent {
    BatteryOk = 6,
    BatteryCharging = 7,
    BatteryFailed = 8,
    CacheOk = 9,
    CacheTemporarilyDisabled = 10,
    CachePermanentlyDisabled = 11,
    CacheFailed = 12,
    EncryptionSelfTestFailed = 14,
    KeyMemoryOk = 15,
    KeyMemoryFailed = 16,
    Heartbeat = 100,
};

/// What both senders tell of a controller.
struct ControllerAlert {
    int controllerIndex = 0;
    int controllerSlot = 0;       ///< Only in the controller's own alerts.
    std::uint16_t errorCode = 0;  ///< The cache state; only in accelerator alerts.
    std::string firmwareVersion;
    std::string controllerHwLocation;
    std::string manufacturer;
    std::string serialNumber;
    std::string model;
    std::string failureDescription;
    std::uint32_t cacheSizeTotal = 0;  ///< In bytes.
    std::string cacheSerialNumber;
};

/// The state of the controller itself.
class ZOK_TarnArrayCntlrIndication final : public StorageSender {
public:
    ZOK_TarnArrayCntlrIndication(const Logger& log, std::string_view ns);

    void sendIndication(ControllerEvent event, const ControllerAlert& fields, const std::string& alertingElementPath,
                        const CmpiContext& context) const;
};

/// The accelerator (the controller's cache and its battery), encryption, and the heartbeat.
class ZOK_TarnArrayIndication final : public StorageSender {
public:
    ZOK_TarnArrayIndication(const Logger& log, std::string_view ns);

    void sendIndication(AcceleratorEvent event, const ControllerAlert& fields, const std::string& alertingElementPath,
                        const CmpiContext& context) const;
};

void sendHeartbeat(const Logger& log, const CmpiContext& context);

}  // namespace ZOK
