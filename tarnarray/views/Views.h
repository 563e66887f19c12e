// The views of the controllers in the hypervisor's namespace. They answer from the hardware, not from the snapshot.
#pragma once

#include "zokarray/TarnArrayController.h"
#include "zokbase/CmpiManagedInstanceCollection.h"

namespace ZOK {

/// Adds all views of a controller, whose snapshot has been stored.
void _createViewClassInstances(const Logger& log, CmpiManagedInstanceCollection& instances, int controllerNumber,
                               TarnArrayController* controller);

/// Replaces the extent views of each controller whose set of disks may have changed. If a read throws, the views stay
/// as they are and the next call does the work.
void _updateViewClassInstances(const Logger& log, CmpiManagedInstanceCollection& instances);

}  // namespace ZOK
