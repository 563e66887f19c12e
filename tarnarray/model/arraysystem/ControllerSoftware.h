#pragma once

#include <string>

#include "model/StorageInstance.h"

namespace ZOK {

/// The firmware that the controller runs.
class ZOK_TAFirmware final : public ControllerInstance {
public:
    ZOK_TAFirmware(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller)
        : ControllerInstance(log, ns, "ZOK_TAFirmware", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// The host's driver for the controller, as it was when the provider started.
class ZOK_TASoftwareIdentityDriver final : public CmpiManagedInstance {
public:
    ZOK_TASoftwareIdentityDriver(const Logger& log, std::string_view ns, int controllerNumber,
                                 const TarnArrayControllerData& data);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

private:
    int _controllerNumber;
    std::string _name;
    std::string _version;
    std::string _family;
};

}  // namespace ZOK
