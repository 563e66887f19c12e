/*
 * Declares the events of an enclosure's fans, power supplies and temperature sensors, and the two
 * senders that report them. Both take the same EnclosureAlert, but each accepts only its own event
 * type, so the compiler rejects a temperature event given to the fan and power supply sender.
 */
#pragma once

#include <string>

#include "alerts/StorageSender.h"

namespace ZOK {

enum class EnclosureEvent {
    PowerSupplyNotRedundant = 1,
    PowerSupplyOk = 2,
    PowerSupplyFailed = 3,
    FanOk = 4,
    FanDegraded = 5,
    FanFailed = 6,
};

// The numbers carry on after those of EnclosureEvent, so 1 to 9 are each used once across the two
// types.
enum class TemperatureEvent { Ok = 7, Degraded = 8, Failed = 9 };

/// What both senders tell of an enclosure.
struct EnclosureAlert {
    std::string hwLogicalLocation;
    std::string controllerHwLocation;  ///< Not in temperature alerts.
    std::string serialNumber;
    std::string model;
    std::string vendor;  ///< Not in temperature alerts.
    int controllerIndex = 0;
    int boxIndex = 0;  ///< Counted from 0.
};

/// Fans and power supplies.
class ZOK_TarnArrayStorageEnclosureIndication final : public StorageSender {
public:
    ZOK_TarnArrayStorageEnclosureIndication(const Logger& log, std::string_view ns);

    void sendIndication(EnclosureEvent event, const EnclosureAlert& fields, const std::string& alertingElementPath,
                        const CmpiContext& context) const;
};

class ZOK_TarnArrayStorageEnclosureTempIndication final : public StorageSender {
public:
    ZOK_TarnArrayStorageEnclosureTempIndication(const Logger& log, std::string_view ns);

    void sendIndication(TemperatureEvent event, const EnclosureAlert& fields, const std::string& alertingElementPath,
                        const CmpiContext& context) const;
};

}  // namespace ZOK
