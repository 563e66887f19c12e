/*
 * Builds the object paths and the text keys by which the model's instances are told apart. The
 * path functions take a path, add their keys and return it; CreationClassName is read from the
 * path itself, so it follows the class that the path was made for. DiskIdentity copies four
 * readings out of a disk and forms its key from them later, without the disk.
 */
#include "model/Keys.h"

#include "common/Text.h"
#include "core/ControllerIdentity.h"
#include "core/StorageConstants.h"

namespace ZOK {

CmpiObjectPath withClassKeys(CmpiObjectPath path, const char* keyName, std::string value) {
    path.addKey("CreationClassName", path.getClassName().str());
    path.addKey(keyName, std::move(value));
    return path;
}

CmpiObjectPath withMediaKeys(CmpiObjectPath path, std::string controllerId, std::string deviceId) {
    path.addKey("SystemCreationClassName", arraySystemClassName);
    path.addKey("CreationClassName", path.getClassName().str());
    path.addKey("SystemName", std::move(controllerId));
    path.addKey("DeviceID", std::move(deviceId));
    return path;
}

CmpiObjectPath withPortKeys(CmpiObjectPath path, std::string controllerId, const char* keyName, std::string value) {
    path.addKey("CreationClassName", path.getClassName().str());
    path.addKey("SystemCreationClassName", arraySystemClassName);
    path.addKey("SystemName", std::move(controllerId));
    path.addKey(keyName, std::move(value));
    return path;
}

CmpiObjectPath withInstanceId(CmpiObjectPath path, std::string instanceId) {
    path.addKey("InstanceID", std::move(instanceId));
    return path;
}

CmpiObjectPath withLocationKeys(CmpiObjectPath path, std::string name, std::string position) {
    path.addKey("Name", std::move(name));
    path.addKey("PhysicalPosition", std::move(position));
    return path;
}

DiskIdentity::DiskIdentity(const TarnArrayPhysicalDisk& disk)
    : serialNumber(disk.getSerialNumber()),
      model(disk.getModel()),
      enclosureBoxNumber(disk.getEnclosureBoxNumber()),
      bay(disk.getBay()) {}

std::string DiskIdentity::key(std::string_view placePrefix) const {
    // A disk without a serial number in box 1, bay 4 gets "1:4" when the prefix is empty.
    return serialNumber.empty() ? concat(placePrefix, enclosureBoxNumber, ':', bay)
                                : concat(stripWhitespace(model), '-', stripWhitespace(serialNumber));
}

// The prefix counts only in the place form: box 1, bay 4 on controller 2 gives "2-1:4", while a
// disk with a serial number gets the same key as from key().
std::string DiskIdentity::driveKey(int controllerNumber) const {
    return key(concat(controllerNumber, '-'));
}

std::string enclosureKey(int controllerNumber, std::uint32_t enclosureBoxNumber) {
    return concat(controllerNumber, '-', enclosureBoxNumber);
}

}  // namespace ZOK
