#pragma once

#include <cstdint>

#include "model/StorageInstance.h"

namespace ZOK {

/// Values of CIM's ExtentStatus.
enum class ExtentStatus : std::uint16_t { NotApplicable = 2, Rebuild = 11 };

/// The raw capacity of one physical disk.
class ZOK_TAStorageExtent final : public DiskInstance {
public:
    ZOK_TAStorageExtent(const Logger& log, std::string_view ns, int controllerNumber, const TarnArrayPhysicalDisk& disk,
                        TarnArrayController* controller)
        : DiskInstance(log, ns, "ZOK_TAStorageExtent", controllerNumber, disk, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
