/*
 * Builds the object paths of controllers, volumes, disks, enclosures and enclosure processors.
 * Each function gets a path in the storage namespace from classPath and then adds the keys.
 * Volumes and disks are keyed by the controller's ID together with their own key, the other
 * classes by a single named value.
 */
#include "alerts/ElementPaths.h"

#include "core/ControllerIdentity.h"
#include "core/StorageConstants.h"
#include "model/Keys.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

CmpiObjectPath classPath(const char* className) {
    return ZOKUtil::makeLocalPath(storageNamespace, className);
}

}  // namespace

CmpiObjectPath makeArrayControllerPath(const TarnArrayControllerData& data, int controllerNumber) {
    return withClassKeys(classPath(arrayControllerClassName), "Name", getControllerID(data, controllerNumber));
}

CmpiObjectPath makeStorageVolumePath(const TarnArrayControllerData& data, int controllerNumber,
                                     const TarnArrayLogicalDisk& drive) {
    return withMediaKeys(classPath(storageVolumeClassName), getControllerID(data, controllerNumber),
                         drive.getSerialNumber());
}

// The disk's key comes from DiskIdentity and the controller number, whereas a volume uses its
// serial number as it stands.
CmpiObjectPath makeDiskDrivePath(const TarnArrayControllerData& data, int controllerNumber,
                                 const TarnArrayPhysicalDisk& disk) {
    return withMediaKeys(classPath(diskDriveClassName), getControllerID(data, controllerNumber),
                         DiskIdentity(disk).driveKey(controllerNumber));
}

CmpiObjectPath makeStorageEnclosurePath(int controllerNumber, const TarnArrayEnclosure& enclosure) {
    return withClassKeys(classPath(storageEnclosureClassName), "Tag",
                         enclosureKey(controllerNumber, enclosure.getEnclosureBoxNumber()));
}

// Has the same key value as the enclosure's own path, but under "Name" instead of "Tag".
CmpiObjectPath makeEnclosureProcessorPath(int controllerNumber, const TarnArrayEnclosure& enclosure) {
    return withClassKeys(classPath(enclosureProcessorClassName), "Name",
                         enclosureKey(controllerNumber, enclosure.getEnclosureBoxNumber()));
}

}  // namespace ZOK
