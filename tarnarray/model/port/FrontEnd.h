// The side of a controller that faces the host: one port, one endpoint and one protocol controller.
#pragma once

#include "model/StorageInstance.h"

namespace ZOK {

/// The frame of the three, which are known by the controller's serial number or, if that cannot be read, its number.
class FrontEndInstance : public ControllerInstance {
protected:
    using ControllerInstance::ControllerInstance;

    CmpiObjectPath pathWithKey(const char* keyName) const;
};

/// Alone of the three, it has the status of the controller's board.
class ZOK_TADAPort final : public FrontEndInstance {
public:
    ZOK_TADAPort(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller)
        : FrontEndInstance(log, ns, "ZOK_TADAPort", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override { return pathWithKey("DeviceID"); }
    CmpiInstance getInstance() const override;
};

class ZOK_TASCSIProtocolEndpoint final : public FrontEndInstance {
public:
    ZOK_TASCSIProtocolEndpoint(const Logger& log, std::string_view ns, int controllerNumber,
                               TarnArrayController* controller)
        : FrontEndInstance(log, ns, "ZOK_TASCSIProtocolEndpoint", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override { return pathWithKey("Name"); }
    CmpiInstance getInstance() const override;
};

/// What the host reaches the volumes through.
class ZOK_TASCSIProtocolController final : public FrontEndInstance {
public:
    ZOK_TASCSIProtocolController(const Logger& log, std::string_view ns, int controllerNumber,
                                 TarnArrayController* controller)
        : FrontEndInstance(log, ns, "ZOK_TASCSIProtocolController", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override { return pathWithKey("DeviceID"); }
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
