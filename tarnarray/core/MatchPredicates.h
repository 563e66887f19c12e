// Whether a hardware record and an instance stand for the same thing. Box numbers and bays repeat from controller to
// controller, so the caller offers those of one controller only.
#pragma once

#include <string_view>

#include "model/disk/EnclosureAssociations.h"
#include "model/port/PortAssociations.h"

namespace ZOK {

/// A serial number decides on its own; only disks without one are told apart by their place.
inline bool isSameDisk(const TarnArrayPhysicalDisk& disk, std::string_view serialNumber, int enclosureBoxNumber,
                       int bay) {
    return disk.getSerialNumber() == serialNumber &&
           (!serialNumber.empty() || (disk.getEnclosureBoxNumber() == enclosureBoxNumber && disk.getBay() == bay));
}

inline bool hasEnclosureBoxNumber(const TarnArrayEnclosure& enclosure, std::uint32_t number) {
    return enclosure.getEnclosureBoxNumber() == number;
}

/// Also for target ports and endpoints: they belong to their disk even when it has moved or their path has gone.
inline bool matches(const TarnArrayPhysicalDisk& disk, const DiskInstance& instance) {
    return isSameDisk(disk, instance.getSerialNumber(), instance.getEnclosureBoxNumber(), instance.getBay());
}

inline bool matches(const TarnArrayEnclosure& enclosure, const EnclosureInstance& instance) {
    return hasEnclosureBoxNumber(enclosure, instance.getEnclosureBoxNumber());
}

inline bool matches(const TarnArrayLogicalDisk& drive, const LogicalDriveInstance& instance) {
    return drive.getSerialNumber() == instance.getSerialNumber();
}

/// The position of the same disk in another list, or -1.
inline int findDiskOf(const TarnArrayPhysicalDisk& disk, const PhysicalDiskList& disks) {
    return findPhysicalDiskInVector(disk.getSerialNumber(), disk.getEnclosureBoxNumber(), disk.getBay(), disks);
}

/// The first of the instances that stands for the record, or null.
template <class T>
const T* findMatch(const auto& record, const std::vector<const T*>& instances) {
    const auto found = std::ranges::find_if(instances, [&record](const T* one) { return matches(record, *one); });
    return found != instances.end() ? *found : nullptr;
}

inline bool driveCageMatchesPackage(const ZOK_TADriveCage& cage, const ZOK_TADiskPhysicalPackage& package) {
    return cage.getEnclosureBoxNumber() == static_cast<std::uint32_t>(package.getEnclosureBoxNumber());
}

inline bool targetEndpointMatchesInitiatorEndpoint(const ZOK_TATSASSCSIProtocolEndpoint& target,
                                                   const ZOK_TAISASSCSIProtocolEndpoint& initiator) {
    return target.getPortName() == initiator.getPortName() &&
           target.getControllerNumber() == initiator.getControllerNumber();
}

}  // namespace ZOK
