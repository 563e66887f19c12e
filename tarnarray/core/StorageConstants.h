#pragma once

namespace ZOK {

inline constexpr const char* storageNamespace = "root/cvq";

// The classes that are named outside their own code.
inline constexpr const char* arraySystemClassName = "ZOK_TAArraySystem";
inline constexpr const char* arrayControllerClassName = "ZOK_TAArrayController";
inline constexpr const char* diskDriveClassName = "ZOK_TADiskDrive";
inline constexpr const char* storageVolumeClassName = "ZOK_TAStorageVolume";
inline constexpr const char* storageEnclosureClassName = "ZOK_TAStorageEnclosure";
inline constexpr const char* enclosureProcessorClassName = "ZOK_TAStorageEnclosureProcessor";

}  // namespace ZOK
