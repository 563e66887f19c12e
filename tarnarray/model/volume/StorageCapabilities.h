#pragma once

#include <string>

#include "model/StorageInstance.h"

namespace ZOK {

/// The redundancy that a pool can offer with the controller's data disks. The primordial pool's array id is empty.
class ZOK_TAStorageCapabilities final : public ControllerInstance {
public:
    ZOK_TAStorageCapabilities(const Logger& log, std::string_view ns, int controllerNumber,
                              const TarnArrayRCTArray& array, TarnArrayController* controller)
        : ControllerInstance(log, ns, "ZOK_TAStorageCapabilities", controllerNumber, controller),
          _arrayId(array.getArrayID()) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    /// The separator and the array id; nothing for the primordial pool.
    std::string arraySuffix(std::string_view separator) const;

    std::string _arrayId;
};

}  // namespace ZOK
