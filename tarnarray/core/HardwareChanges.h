#pragma once

#include "core/ChangeLists.h"
#include "core/FamilyBuilder.h"

namespace ZOK {

/// One controller in one worker pass: what has changed on it, and where the answering changes of the model go.
struct ControllerChanges {
    /// The controller's instances of a class, as they will be after this pass as far as it has come.
    template <class T>
    std::vector<const T*> instancesOf() const {
        return pending.instancesOf<T>(model.number);
    }

    /// The same, with a line in the log for each.
    template <class T>
    std::vector<const T*> findAll(const char* found) const {
        auto instances = instancesOf<T>();
        for (std::size_t i = 0; i < instances.size(); ++i) {
            log.info("%s", found);
        }
        return instances;
    }

    const Logger& log;
    ControllerModel& model;
    const Snapshot& before;  ///< what the model shows until the pass ends
    const ChangeLists& lists;
    PendingChanges& pending;
};

/// Marks the instances of hardware that went away, and builds those of hardware that came.
void followArrivalsAndDepartures(const ControllerChanges& changes);

/// Ties each drive cage to the packages of the disks that its enclosure holds, as at start-up: a cage can come after
/// its disks, and a disk can move to another enclosure.
void followDriveCages(const ControllerChanges& changes);

/// Gives a disk that is reached in a new way a target port for it.
void followNewPaths(const ControllerChanges& changes);

/// Ties extents to pools, volumes, redundancy sets and each other as their disks' present roles ask.
void followMembership(const ControllerChanges& changes);

}  // namespace ZOK
