#include "model/volume/PoolAssociations.h"

namespace ZOK {

CmpiInstance ZOK_TAPrimordialPoolStoragePool::getInstance() const {
    const PhysicalDiskList disks = _controller->getLastAllPhysicalDisks();

    auto instance = Association::getInstance();
    instance.addProperty("SpaceConsumed", totalBytes(disks) - remainingBytes(disks));
    return instance;
}

CmpiInstance ZOK_TAStoragePoolStorageVolume::getInstance() const {
    std::uint64_t consumed = 0;
    for (const auto& drive : lastLogicalDisksOf(*_controller)) {
        consumed += drive.getConsumedPhysicalBytes();
    }

    auto instance = Association::getInstance();
    instance.addProperty("SpaceConsumed", consumed);
    return instance;
}

}  // namespace ZOK
