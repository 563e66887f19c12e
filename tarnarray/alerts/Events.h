// Which status raises which event. A status that has none raises no alert.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "alerts/Senders.h"
#include "arraydata/Codes.h"

namespace ZOK {

std::optional<ControllerEvent> eventOf(ControllerStatus status);
std::optional<ControllerEvent> eventOf(ControllerOperationalStatus status);
std::optional<AcceleratorEvent> eventOf(BatteryStatus status);
std::optional<AcceleratorEvent> eventOf(CacheStatus status);
std::optional<AcceleratorEvent> selfTestEventOf(EncryptionCheck outcome);
std::optional<AcceleratorEvent> keyMemoryEventOf(EncryptionCheck outcome);

std::optional<EnclosureEvent> eventOf(FanStatus status);
std::optional<EnclosureEvent> eventOf(PowerSupplyStatus status);
std::optional<TemperatureEvent> eventOf(TempSensorStatus status);

/// For a disk that is in this status when monitoring starts.
std::optional<DiskEvent> firstEventOf(DiskStatus status);
/// For a disk that changes to this status.
std::optional<DiskEvent> eventOf(DiskStatus status);
std::optional<DiskEvent> eventOf(SSDWearStatus status);

std::optional<VolumeEvent> eventOf(LogicalDriveStatus status);
/// How an alert gives a logical drive's status: as CIM does, and then the drive's own code where that says more.
std::vector<std::uint32_t> currentStatusOf(LogicalDriveStatus status);
std::vector<std::uint32_t> previousStatusOf(LogicalDriveStatus status);

}  // namespace ZOK
