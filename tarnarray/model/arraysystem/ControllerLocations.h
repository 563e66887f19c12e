// Where a controller sits in the server.
#pragma once

#include "model/StorageInstance.h"

namespace ZOK {

/// Gives the position as a slot number, or else as the controller number.
class ZOK_TAArraySystemLocation final : public ControllerInstance {
public:
    ZOK_TAArraySystemLocation(const Logger& log, std::string_view ns, int controllerNumber,
                              TarnArrayController* controller)
        : ControllerInstance(log, ns, "ZOK_TAArraySystemLocation", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

/// Gives the position as the management processor encodes it.
class ZOK_TAArrayControllerLocation final : public ControllerInstance {
public:
    ZOK_TAArrayControllerLocation(const Logger& log, std::string_view ns, int controllerNumber,
                                  TarnArrayController* controller)
        : ControllerInstance(log, ns, "ZOK_TAArrayControllerLocation", controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;
};

}  // namespace ZOK
