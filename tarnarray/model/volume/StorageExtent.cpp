#include "model/volume/StorageExtent.h"

#include "common/Properties.h"
#include "model/disk/DiskStatus.h"

namespace ZOK {

CmpiObjectPath ZOK_TAStorageExtent::getPath() const {
    return withMediaKeys(newPath(), controllerId(), identity().key());
}

CmpiInstance ZOK_TAStorageExtent::getInstance() const {
    const TarnArrayPhysicalDisk disk = findDisk();
    const bool rebuilding = disk.getStatus() == DiskStatus::Rebuilding;

    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Name", getSerialNumber());
    instance.addProperty("ElementName", pathsToUserStr(disk.getPaths(), disk.getBay()));
    addStatus(instance, storageExtentStatus(disk.getStatus()));
    instance.addProperty("ExtentStatus", uint16Array(rebuilding ? ExtentStatus::Rebuild : ExtentStatus::NotApplicable));
    addFixedEnabledState(instance);
    instance.addProperty("BlockSize", std::uint64_t{disk.getBlockSize()});
    instance.addProperty("ConsumableBlocks", disk.getTotalBlocks());
    instance.addProperty("NumberOfBlocks", disk.getTotalBlocks());
    instance.addProperty("Primordial", true);
    if (disk.getTotalPowerOnHours() != 0) {
        instance.addProperty("TotalPowerOnHours", disk.getTotalPowerOnHours());
    }
    return instance;
}

}  // namespace ZOK
