#pragma once

#include "core/StorageConstants.h"
#include "model/StorageInstance.h"

namespace ZOK {

/// The controller itself, with its cache, battery, ports and encryption.
class ZOK_TAArrayController final : public ControllerInstance {
public:
    ZOK_TAArrayController(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller)
        : ControllerInstance(log, ns, arrayControllerClassName, controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
