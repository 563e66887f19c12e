#include "model/volume/VolumeAssociations.h"

#include <string>

namespace ZOK {
namespace {

constexpr std::uint16_t readWriteAccess = 2;
constexpr std::uint16_t isCurrent = 1;
constexpr std::uint16_t isDefault = 1;

}  // namespace

CmpiInstance ZOK_TASCSIProtocolControllerStorageVolume::getInstance() const {
    auto instance = Association::getInstance();
    instance.addProperty("DeviceAccess", readWriteAccess);
    instance.addProperty("DeviceNumber", std::to_string(_logicalVolumeNumber));
    return instance;
}

CmpiInstance ZOK_TAStorageVolumeStorageSetting::getInstance() const {
    auto instance = Association::getInstance();
    instance.addProperty("IsCurrent", isCurrent);
    instance.addProperty("IsDefault", isDefault);
    return instance;
}

}  // namespace ZOK
