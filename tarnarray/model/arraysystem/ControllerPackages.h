// The controller as a piece of hardware and as a product.
#pragma once

#include "model/StorageInstance.h"

namespace ZOK {

/// The card as the package of the whole array system, enclosures included.
class ZOK_TAPhysicalPackage final : public ControllerInstance {
public:
    ZOK_TAPhysicalPackage(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller)
        : ControllerInstance(log, ns, "ZOK_TAPhysicalPackage", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The same card as the package of the array controller alone.
class ZOK_TAArrayControllerPhysicalPackage final : public ControllerInstance {
public:
    ZOK_TAArrayControllerPhysicalPackage(const Logger& log, std::string_view ns, int controllerNumber,
                                         TarnArrayController* controller)
        : ControllerInstance(log, ns, "ZOK_TAArrayControllerPhysicalPackage", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// Its keys hold the firmware version, so an update gives it another path.
class ZOK_TAProduct final : public ControllerInstance {
public:
    ZOK_TAProduct(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller)
        : ControllerInstance(log, ns, "ZOK_TAProduct", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
