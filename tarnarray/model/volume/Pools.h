// The two pools of a controller. Both count the space of all its disks, whatever those are used for.
#pragma once

#include <cstdint>
#include <string>

#include "model/StorageInstance.h"

namespace ZOK {

std::uint64_t totalBytes(const PhysicalDiskList& disks);
std::uint64_t remainingBytes(const PhysicalDiskList& disks);

/// The frame of the two pools.
class PoolInstance : public ControllerInstance {
protected:
    using ControllerInstance::ControllerInstance;

    /// The suffixes follow the controller's display name in ElementName, and its serial number in PoolID.
    CmpiInstance newPool(std::string_view nameSuffix, std::string_view idSuffix) const;
};

/// The raw capacity behind a controller.
class ZOK_TAPrimordialPool final : public PoolInstance {
public:
    ZOK_TAPrimordialPool(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller)
        : PoolInstance(log, ns, "ZOK_TAPrimordialPool", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The array from which a controller's volumes are made.
class ZOK_TAStoragePool final : public PoolInstance {
public:
    ZOK_TAStoragePool(const Logger& log, std::string_view ns, int controllerNumber, const TarnArrayRCTArray& array,
                      TarnArrayController* controller)
        : PoolInstance(log, ns, "ZOK_TAStoragePool", controllerNumber, controller), _arrayId(array.getArrayID()) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    const std::string& getArrayID() const { return _arrayId; }

private:
    std::string _arrayId;
};

}  // namespace ZOK
