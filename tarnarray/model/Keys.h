// The key formats that several classes share, and that alerts use to name their elements.
#pragma once

#include <cstdint>
#include <string>

#include "zokarray/TarnArrayController.h"
#include "zokcmpi/CmpiObjectPath.h"

namespace ZOK {

// Each of these takes a path without keys and gives it back with its keys.

/// CreationClassName and one more key.
CmpiObjectPath withClassKeys(CmpiObjectPath path, const char* keyName, std::string value);
/// A disk drive, extent or volume: SystemCreationClassName, CreationClassName, SystemName, DeviceID.
CmpiObjectPath withMediaKeys(CmpiObjectPath path, std::string controllerId, std::string deviceId);
/// A port, endpoint or protocol controller: CreationClassName, SystemCreationClassName, SystemName and one more key.
CmpiObjectPath withPortKeys(CmpiObjectPath path, std::string controllerId, const char* keyName, std::string value);
CmpiObjectPath withInstanceId(CmpiObjectPath path, std::string instanceId);
/// A location: Name and PhysicalPosition.
CmpiObjectPath withLocationKeys(CmpiObjectPath path, std::string name, std::string position);

/// What a disk is known by, as it was read: its serial number or, without one, its place.
struct DiskIdentity {
    explicit DiskIdentity(const TarnArrayPhysicalDisk& disk);

    /// "model-serial" without whitespace; for a disk without a serial number, `placePrefix` and "box:bay".
    std::string key(std::string_view placePrefix = "") const;
    /// The disk drive's DeviceID: the key, whose place form starts with the controller number and a dash.
    std::string driveKey(int controllerNumber) const;

    std::string serialNumber;
    std::string model;
    int enclosureBoxNumber;
    int bay;
};

/// "controller-box".
std::string enclosureKey(int controllerNumber, std::uint32_t enclosureBoxNumber);

}  // namespace ZOK
