// Change detection: one controller's hardware against its snapshot, once in each worker pass.
#pragma once

#include <string>

#include "alerts/Alerter.h"
#include "core/ChangeLists.h"

namespace ZOK {

/// What the stages of one run share.
struct Detection {
    const Logger& log;
    int controllerNumber;
    TarnArrayController& controller;
    /// The controller's, as it was when the run began.
    std::string serialNumber;
    bool indicationsActive;
    Alerter alerter;
    ChangeLists& lists;
};

/// Raises an alert for all in the snapshot that is not in order.
void reportFirstStatus(const Detection& run);

// Each of these stores a snapshot only after its alerts are out, so a run that throws loses none.

void detectControllerChanges(const Detection& run);
/// Enclosures, disks and logical drives. Fills the change lists.
void detectDiskVectorChanges(const Detection& run);

}  // namespace ZOK
