#pragma once

#include "common/Properties.h"
#include "model/Identify.h"
#include "model/StorageInstance.h"

namespace ZOK {

/// Values of CIM's Dedicated.
enum class Dedicated : std::uint16_t { NotDedicated = 0, Other = 2, Storage = 3, BlockServer = 15 };

/// A controller and all that is behind it, with one status for the whole.
class ZOK_TAArraySystem final : public ControllerInstance {
public:
    ZOK_TAArraySystem(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller);

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    MethodResult invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const;

    /// Derives the array status anew from the controller's snapshot.
    void manageDynamic(bool indicationsActive);
    OperationalStatus getArrayStatus() const { return _status.operational; }

private:
    Status _status;
};

}  // namespace ZOK
