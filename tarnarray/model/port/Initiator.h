// The controller's end of the ways to its disks: a port and an endpoint for each of its SAS ports.
#pragma once

#include <string>
#include <string_view>

#include "model/StorageInstance.h"

namespace ZOK {

/// Stands for one SAS port of a controller.
class InitiatorInstance : public ControllerInstance {
public:
    const std::string& getPortName() const { return _portName; }

protected:
    InitiatorInstance(const Logger& log, std::string_view ns, std::string_view className, int controllerNumber,
                      TarnArrayController* controller, std::string_view portName)
        : ControllerInstance(log, ns, className, controllerNumber, controller), _portName(portName) {}

    CmpiObjectPath pathWithKey(const char* keyName) const;

private:
    std::string _portName;
};

class ZOK_TAISASPort final : public InitiatorInstance {
public:
    ZOK_TAISASPort(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller,
                   std::string_view portName)
        : InitiatorInstance(log, ns, "ZOK_TAISASPort", controllerNumber, controller, portName) {}

    CmpiObjectPath getPath() const override { return pathWithKey("DeviceID"); }
    CmpiInstance getInstance() const override;
};

class ZOK_TAISASSCSIProtocolEndpoint final : public InitiatorInstance {
public:
    ZOK_TAISASSCSIProtocolEndpoint(const Logger& log, std::string_view ns, int controllerNumber,
                                   TarnArrayController* controller, std::string_view portName)
        : InitiatorInstance(log, ns, "ZOK_TAISASSCSIProtocolEndpoint", controllerNumber, controller, portName) {}

    CmpiObjectPath getPath() const override { return pathWithKey("Name"); }
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
