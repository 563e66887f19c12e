#pragma once

#include "model/StorageInstance.h"

namespace ZOK {

/// The controller as the device that drives its array system's ports.
class ZOK_TAPortController final : public ControllerInstance {
public:
    ZOK_TAPortController(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller)
        : ControllerInstance(log, ns, "ZOK_TAPortController", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
