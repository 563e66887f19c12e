/*
 * Brings the instances of a controller into line with what change detection found, by noting
 * additions, removals and links in the pending changes. Arrivals and departures come first:
 * instances of removed hardware are marked, the remaining model is gathered, and FamilyBuilder
 * adds the new families to it. followDriveCages then moves the older disk packages to the right
 * cages, and relies on the new disks being tied by that time. followNewPaths handles disks that
 * stay but have gained a path, and finds the instances it needs by itself, so it does not depend
 * on a gathered model.
 */
#include "core/HardwareChanges.h"

#include "core/MatchPredicates.h"

namespace ZOK {
namespace {

bool hardwareCameOrWent(const ChangeLists& lists) {
    // Changes of path, configuration or spare state do not count here; a pass with nothing else
    // leaves the model ungathered and builds no families.
    return !(lists.newEnclosures.empty() && lists.newLogicalDisks.empty() && lists.newPhysicalDisks.empty() &&
             lists.removedEnclosures.empty() && lists.removedLogicalDisks.empty() &&
             lists.removedPhysicalDisks.empty());
}

/// Marks each instance of class T that stands for one of the records.
template <class T, class Record>
void mark(const ControllerChanges& changes, const std::vector<Record>& removed, const char* found = nullptr) {
    // Returns before the instances are collected, since most classes have nothing to mark in a
    // usual pass.
    if (removed.empty()) {
        return;
    }
    for (const T* instance : changes.instancesOf<T>()) {
        // One record can match several instances, such as the ports of a disk with two paths, so
        // the search goes on through all instances after a match.
        if (std::ranges::any_of(removed, [instance](const Record& record) { return matches(record, *instance); })) {
            changes.pending.remove(*instance);
            if (found != nullptr) {
                changes.log.info("%s", found);
            }
        }
    }
}

void markRemovedEnclosures(const ControllerChanges& changes) {
    const auto& removed = changes.lists.removedEnclosures;
    mark<ZOK_TADriveCage>(changes, removed, "found drive cage to remove");
    mark<ZOK_TADriveCageLocation>(changes, removed, "found drive cage location to remove");
    mark<ZOK_TAStorageEnclosure>(changes, removed, "found enclosure to remove");
    mark<ZOK_TAStorageEnclosureLocation>(changes, removed, "found enclosure location to remove");
    mark<ZOK_TAStorageEnclosureProcessor>(changes, removed, "found enclosure processor to remove");
    mark<ZOK_TAEnclosureFirmware>(changes, removed, "found enclosure processor firmware to remove");
}

void markRemovedDisks(const ControllerChanges& changes) {
    const auto& removed = changes.lists.removedPhysicalDisks;
    mark<ZOK_TADiskDrive>(changes, removed, "found disk to remove");
    mark<ZOK_TADiskDriveFirmware>(changes, removed, "found disk firmware to remove");
    mark<ZOK_TATarnDriveCarrierAppFirmware>(changes, removed);
    mark<ZOK_TATarnDriveCarrierBootldrFirmware>(changes, removed);
    mark<ZOK_TADiskDriveLocation>(changes, removed, "found disk location to remove");
    mark<ZOK_TADiskPhysicalPackage>(changes, removed, "found disk package to remove");
    mark<ZOK_TAMediaAccessStatData>(changes, removed, "found disk statistics to remove");
    // Ports and endpoints exist once per path, so more than one of each may go with a single disk.
    mark<ZOK_TATSASPort>(changes, removed, "found disk TSASPort to remove");
    mark<ZOK_TATSASSCSIProtocolEndpoint>(changes, removed, "found disk TSASSCSIProtocolEndpoint to remove");
    mark<ZOK_TAStorageExtent>(changes, removed, "found extent to remove");
}

void markRemovedLogicalDrives(const ControllerChanges& changes) {
    const auto& removed = changes.lists.removedLogicalDisks;
    mark<ZOK_TAStorageVolume>(changes, removed, "found volume to remove");
    mark<ZOK_TAStorageSetting>(changes, removed, "found setting to remove");
    mark<ZOK_TAStorageRedundancySet>(changes, removed, "found redundancy set to remove");
}

/// Finds what stays of the model, for the new families to be tied to.
void gatherModel(const ControllerChanges& changes) {
    ControllerModel& model = changes.model;
    // There has to be a system, a package and a protocol controller: at(0) throws
    // std::out_of_range when the list is empty, and nothing here catches it.
    model.system = changes.findAll<ZOK_TAArraySystem>("found taArraySystem").at(0);
    model.initiatorEndpoints = changes.findAll<ZOK_TAISASSCSIProtocolEndpoint>("found initiator protocol endpoint");
    model.package = changes.findAll<ZOK_TAPhysicalPackage>("found taPhysicalPackage").at(0);
    model.protocolController = changes.findAll<ZOK_TASCSIProtocolController>("found SCSI protocol controller").at(0);
    model.driveCages = changes.findAll<ZOK_TADriveCage>("found current taDriveCage");

    const PhysicalDiskList& disks = changes.lists.currentPhysicalDisks;
    for (const auto* extent : changes.instancesOf<ZOK_TAStorageExtent>()) {
        // An extent whose disk is no longer in the current list is passed over, so a new logical
        // drive is not linked to a disk that has gone. The others are filed by the role the disk
        // has now, which lets a new logical drive be built on disks that were there before.
        if (const int index = findDiskOf(*extent, disks); index >= 0) {
            changes.log.info("found current disk path");
            model.disks.add(disks[index], extent);
        }
    }
}

void buildNewFamilies(const ControllerChanges& changes) {
    // The builder adds to the model that gatherModel has filled: new cages and disks join the old
    // ones, and the logical drives are matched against both.
    FamilyBuilder builder(changes.log, changes.model, changes.pending);

    changes.log.info("calling createEnclosure");
    builder._createAllEnclosureInstances(changes.lists.newEnclosures);
    changes.log.info("return from create enclosures");

    changes.log.info("calling createPhysical");
    builder._createAllPhysicalDiskInstances(changes.lists.newPhysicalDisks);
    changes.log.info("return from create physical");

    changes.log.info("calling createLogical");
    builder._createAllLogicalDiskInstances(changes.lists.newLogicalDisks);
    changes.log.info("return from create logical");
}

/// True when a disk that the model knows is now in another enclosure.
bool aDiskMovedEnclosure(const ControllerChanges& changes) {
    const PhysicalDiskList& before = changes.before.physicalDisks;
    return std::ranges::any_of(changes.lists.currentPhysicalDisks, [&before](const TarnArrayPhysicalDisk& disk) {
        const int index = findDiskOf(disk, before);
        // A disk that was not there before has a negative index and does not count as moved. One
        // that was in box 1 and is now in box 2 does.
        return index >= 0 && before[index].getEnclosureBoxNumber() != disk.getEnclosureBoxNumber();
    });
}

/// Gives the first new path of a disk its target port and endpoint.
class PathFollower {
public:
    // The instances are collected once and serve all disks that are followed. The lists are not
    // refreshed, so a port made by follow is not in them; that does no harm to the next disk,
    // which looks for its own ports.
    explicit PathFollower(const ControllerChanges& changes)
        : _changes(changes),
          _initiators(changes.instancesOf<ZOK_TAISASSCSIProtocolEndpoint>()),
          _ports(changes.instancesOf<ZOK_TATSASPort>()),
          _extents(changes.instancesOf<ZOK_TAStorageExtent>()),
          _drives(changes.instancesOf<ZOK_TADiskDrive>()) {
        // createTarget ties the port and the endpoint to the system of the model, which may not be
        // set, since gatherModel runs only when hardware came or went. With no system, at(0)
        // throws.
        changes.model.system = changes.instancesOf<ZOK_TAArraySystem>().at(0);
    }

    void follow(const TarnArrayPhysicalDisk& disk, int index) const {
        const PhysicalPaths newPaths = _newPathsOf(disk, index);
        // The disk's existing ports tell two things: which paths already have instances, by port
        // name, and which path indexes are taken.
        std::set<std::string_view> knownPorts;
        std::set<int> usedIndexes;
        for (const auto* port : _ports) {
            if (matches(disk, *port)) {
                knownPorts.insert(port->getPortName());
                usedIndexes.insert(port->getPathIndex());
            }
        }

        // A path that comes back still has its instances.
        const auto path =
            std::ranges::find_if(newPaths, [&](const auto& one) { return !knownPorts.contains(one.getPort()); });
        if (path == newPaths.end()) {
            return;
        }
        // Takes the lowest free index from 1 up: with 0, 1 and 3 in use the new path gets 2. An
        // index in use must not be given again, or two ports of one disk would share it.
        int pathIndex = 1;
        while (usedIndexes.contains(pathIndex)) {
            ++pathIndex;
        }
        _tieIn(disk,
               FamilyBuilder(_changes.log, _changes.model, _changes.pending).createTarget(disk, *path, pathIndex));
    }

private:
    PhysicalPaths _newPathsOf(const TarnArrayPhysicalDisk& disk, int index) const {
        const PhysicalDiskList& before = _changes.before.physicalDisks;
        const int oldIndex = findDiskOf(disk, before);
        // The paths from the last pass are the base for the comparison. For a disk that the last
        // pass did not know, the last paths in its own record are used.
        const PhysicalPaths& previous = (oldIndex >= 0 ? before[oldIndex] : disk).getLastAllPhysicalPaths();
        PhysicalPaths added = findNewTAPhysicalPaths(previous, disk.getPaths());
        _changes.log.info("previous paths for physical %d: %d", index, countOf(previous));
        _changes.log.info("current paths for physical %d: %d", index, countOf(disk.getPaths()));
        _changes.log.info("new paths for physical %d: %d", index, countOf(added));
        return added;
    }

    void _tieIn(const TarnArrayPhysicalDisk& disk, const ZOK_TATSASSCSIProtocolEndpoint* target) const {
        // The first initiator that matches is taken, and there may be none.
        const auto initiator = std::ranges::find_if(
            _initiators, [target](const auto* one) { return targetEndpointMatchesInitiatorEndpoint(*target, *one); });
        if (initiator != _initiators.end()) {
            _changes.log.info("found IPE to associate");
        }
        if (const auto* extent = findMatch(disk, _extents)) {
            _changes.log.info("found SE to associate");
            // A logical unit path needs an initiator, a target and an extent; if one is missing it
            // is left out, while the tie to the drive below is still made.
            if (initiator != _initiators.end()) {
                _changes.pending.add<ZOK_TASCSIInitiatorTargetLogicalUnitPath>(*initiator, target, extent);
            }
        }
        if (const auto* drive = findMatch(disk, _drives)) {
            _changes.log.info("found disk drive to associate");
            _changes.pending.add<ZOK_TADiskDriveTSASSCSIProtocolEndpoint>(drive, target);
        }
    }

    // Held by reference, so the changes have to outlive the follower.
    const ControllerChanges& _changes;
    std::vector<const ZOK_TAISASSCSIProtocolEndpoint*> _initiators;
    std::vector<const ZOK_TATSASPort*> _ports;
    std::vector<const ZOK_TAStorageExtent*> _extents;
    std::vector<const ZOK_TADiskDrive*> _drives;
};

}  // namespace

void followArrivalsAndDepartures(const ControllerChanges& changes) {
    if (hardwareCameOrWent(changes.lists)) {
        markRemovedEnclosures(changes);
        markRemovedDisks(changes);
        markRemovedLogicalDrives(changes);
        // Has to come before the building, since the new families are tied to the pointers it puts
        // in the model.
        gatherModel(changes);
        buildNewFamilies(changes);
    }
}

void followDriveCages(const ControllerChanges& changes) {
    // The work is skipped unless the disk count differs from the one noted before, and there is
    // also a new enclosure or a disk in another box.
    const bool disksChanged = changes.model.controller->getConsumedDiskVectorCount() != changes.before.diskVectorCount;
    if (!disksChanged || (changes.lists.newEnclosures.empty() && !aDiskMovedEnclosure(changes))) {
        return;
    }
    // The builder has tied the new disks already; these are the packages that were there before. A package keeps the
    // box that its disk was in when it was made, so the box is the disk's as it is now.
    const PhysicalDiskList& disks = changes.lists.currentPhysicalDisks;
    const auto cages = changes.instancesOf<ZOK_TADriveCage>();
    // The collected packages can include those of other controllers, whose disks are not in this
    // list, so the controller number is checked first.
    for (const auto* package : changes.pending.collected<ZOK_TADiskPhysicalPackage>()) {
        if (package->getControllerNumber() != changes.model.number) {
            continue;
        }
        const int index = findDiskOf(*package, disks);
        if (index < 0) {
            continue;
        }
        // Cast so that it has the unsigned type in which a cage gives its box.
        const auto box = static_cast<std::uint32_t>(disks[index].getEnclosureBoxNumber());
        const auto holdsIt = [box](const ZOK_TADriveCage& cage) { return cage.getEnclosureBoxNumber() == box; };
        changes.pending.unlink<ZOK_TADriveCageDiskPhysicalPackage>(*package, [&](const CmpiManagedInstance* end) {
            // An end of the association need not be a cage; for any other instance the cast gives
            // null and the predicate says no. If a disk went from box 1 to box 2, the tie to the
            // cage of box 1 is dropped here, and the loop below links the package to that of box
            // 2.
            const auto* cage = dynamic_cast<const ZOK_TADriveCage*>(end);
            return cage != nullptr && !holdsIt(*cage);
        });
        for (const auto* cage : cages) {
            if (holdsIt(*cage)) {
                changes.pending.link<ZOK_TADriveCageDiskPhysicalPackage>(cage, package);
            }
        }
    }
}

void followNewPaths(const ControllerChanges& changes) {
    const auto& disks = changes.lists.pathChangedPhysicalDisks;
    if (!disks.empty()) {
        // Built only when there are disks to follow, since its constructor collects five kinds of
        // instances and throws when the controller has no system.
        const PathFollower follower(changes);
        for (int i = 0; i < countOf(disks); ++i) {
            follower.follow(disks[i], i);
        }
    }
}

}  // namespace ZOK
