/*
 * Finds an instance's hardware again in its controller's last snapshot, by the serial number,
 * place or box number remembered at construction. Each lookup fetches the list, searches it for an
 * index and returns the entry by value, since the list is local and ends with the call. A negative
 * index means that the hardware is gone: the find methods then fail the request, while lastDrive
 * returns nothing and leaves the decision to its caller.
 */
#include "model/StorageInstance.h"

#include "core/ControllerIdentity.h"

namespace ZOK {

void logManageDynamic(const Logger& log, bool indicationsActive) {
    log.info("manageDynamic()");
    if (indicationsActive) {
        log.info("indications enabled");
    }
}

std::string ControllerInstance::controllerId() const {
    return getControllerID(lastData(), _controllerNumber);
}

TarnArrayPhysicalDisk DiskInstance::findDisk(const char* failure) const {
    const PhysicalDiskList disks = getController()->getLastAllPhysicalDisks();
    const int index = findDiskOf(*this, disks);
    if (index < 0) {
        fail(failure);
    }
    return disks[index];
}

TarnArrayEnclosure EnclosureInstance::findEnclosure() const {
    const EnclosureList enclosures = getController()->getLastAllEnclosures();
    const int index = findEnclosureInVector(_enclosureBoxNumber, enclosures);
    if (index < 0) {
        fail("getInstance, findEnclosureInVector could not find enclosure");
    }
    return enclosures[index];
}

std::optional<TarnArrayLogicalDisk> LogicalDriveInstance::lastDrive() const {
    const LogicalDiskList drives = lastLogicalDisksOf(*getController());
    const int index = findLogicalDiskInVector(_serialNumber, drives);
    return index < 0 ? std::nullopt : std::optional(drives[index]);
}

TarnArrayLogicalDisk LogicalDriveInstance::findDrive() const {
    auto drive = lastDrive();
    if (!drive) {
        // fail must not return, as the empty optional would be dereferenced next.
        fail("getInstance, findLogicalDiskInVector could not find logical based on serial #");
    }
    return *std::move(drive);
}

}  // namespace ZOK
