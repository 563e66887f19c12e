#pragma once

#include "core/StorageConstants.h"
#include "model/StorageInstance.h"

namespace ZOK {

class CmpiContext;
class CmpiManagedInstanceCollection;
struct ChangeLists;

/// The controller itself, with its cache, battery, ports and encryption.
class ZOK_TAArrayController final : public ControllerInstance {
public:
    ZOK_TAArrayController(const Logger& log, std::string_view ns, int controllerNumber, TarnArrayController* controller)
        : ControllerInstance(log, ns, arrayControllerClassName, controllerNumber, controller) {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Change detection, in alerts/: raises the alerts, moves the snapshot on and fills the lists, which must be empty.
    /// `instances` is the model as it stands, in which the alerts' elements are found.
    void manageDynamic(bool indicationsActive, const CmpiContext& context, ChangeLists& lists,
                       const CmpiManagedInstanceCollection& instances);

private:
    bool first_status = true;
};

}  // namespace ZOK
