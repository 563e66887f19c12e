#include "model/volume/Pools.h"

#include "common/Read.h"
#include "common/Text.h"
#include "core/ControllerIdentity.h"

namespace ZOK {
namespace {

std::uint64_t bytesOf(const PhysicalDiskList& disks, std::uint64_t (TarnArrayPhysicalDisk::*blocks)() const) {
    std::uint64_t bytes = 0;
    for (const auto& disk : disks) {
        bytes += (disk.*blocks)() * disk.getBlockSize();
    }
    return bytes;
}

}  // namespace

std::uint64_t totalBytes(const PhysicalDiskList& disks) {
    return bytesOf(disks, &TarnArrayPhysicalDisk::getTotalBlocks);
}

std::uint64_t remainingBytes(const PhysicalDiskList& disks) {
    return bytesOf(disks, &TarnArrayPhysicalDisk::getRemainingBlocks);
}

CmpiInstance PoolInstance::newPool(std::string_view nameSuffix, std::string_view idSuffix) const {
    const TarnArrayControllerData data = lastData();

    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ElementName", concat(getControllerDisplayName(data), nameSuffix));
    if (const auto serialNumber = tryRead(data, &TarnArrayControllerData::getControllerSerialNumber)) {
        instance.addProperty("PoolID", concat(*serialNumber, idSuffix));
    }
    instance.addProperty("TotalManagedSpace", totalBytes(getController()->getLastAllPhysicalDisks()));
    // This figure alone comes from the hardware, not from the snapshot.
    instance.addProperty("RemainingManagedSpace", remainingBytes(getController()->getAllPhysicalDisks()));
    return instance;
}

CmpiObjectPath ZOK_TAPrimordialPool::getPath() const {
    return withInstanceId(newPath(), concat(getClassName(), '-', getControllerNumber()));
}

CmpiInstance ZOK_TAPrimordialPool::getInstance() const {
    return newPool(": Primordial Pool", "");
}

CmpiObjectPath ZOK_TAStoragePool::getPath() const {
    return withInstanceId(newPath(), concat(getClassName(), '-', getControllerNumber(), '-', _arrayId));
}

CmpiInstance ZOK_TAStoragePool::getInstance() const {
    return newPool(concat(": Array ", _arrayId), concat(':', _arrayId));
}

}  // namespace ZOK
