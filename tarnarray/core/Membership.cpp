// Keeps the links of extents true to the roles of their disks. Logical drives can share disks and spares, so a link
// goes only when nothing asks for it any more.
#include "core/HardwareChanges.h"
#include "core/MatchPredicates.h"

namespace ZOK {
namespace {

/// A test for extents that are not among these disks'.
auto noneOf(const std::vector<DiskPath>& disks) {
    return [&disks](const CmpiManagedInstance* extent) {
        return std::ranges::none_of(disks, [extent](const DiskPath& disk) { return disk.extent == extent; });
    };
}

/// True when the first disk is a spare of the drive and stands in for the second, a data disk of it.
bool standsInFor(const TarnArrayLogicalDisk& drive, const DiskInstance& first, const DiskInstance& second) {
    const PhysicalDiskList& members = drive.getLastAllPhysicalDisks();
    const int spare = findDiskOf(first, members);
    const int replaced = findDiskOf(second, members);
    return spare >= 0 && replaced >= 0 && members[spare].getConfiguration() == DiskConfiguration::Spare &&
           members[replaced].getConfiguration() == DiskConfiguration::Data &&
           drive.getReplacedDiskID(members[spare].getId()) == members[replaced].getId();
}

class MembershipFollower {
public:
    explicit MembershipFollower(const ControllerChanges& changes)
        : _changes(changes), _log(changes.log), _lists(changes.lists), _pending(changes.pending) {}

    void run() {
        std::vector<const TarnArrayLogicalDisk*> changedDrives;
        for (int i = 0; i < countOf(_lists.currentLogicalDisks); ++i) {
            if (_membersChanged(_lists.currentLogicalDisks[i], i)) {
                changedDrives.push_back(&_lists.currentLogicalDisks[i]);
            }
        }
        if (changedDrives.empty() && _lists.configChangedPhysicalDisks.empty() && _lists.removedLogicalDisks.empty()) {
            return;
        }

        _extents = _changes.instancesOf<ZOK_TAStorageExtent>();
        _volumes = _changes.instancesOf<ZOK_TAStorageVolume>();
        _sets = _changes.instancesOf<ZOK_TAStorageRedundancySet>();
        _unlinkReleasedSpares();
        for (const auto* drive : changedDrives) {
            _relink(*drive);
        }
        _relinkPools();
    }

private:
    bool _membersChanged(const TarnArrayLogicalDisk& drive, int index) const;
    DisksByRole _membersOf(const TarnArrayLogicalDisk& drive) const;
    void _relink(const TarnArrayLogicalDisk& drive);
    void _relinkVolume(const ZOK_TAStorageVolume& volume, const DisksByRole& members);
    void _relinkSet(const ZOK_TAStorageRedundancySet& set, const DisksByRole& members);
    void _linkActiveSpares(const TarnArrayLogicalDisk& drive, const DisksByRole& members);
    void _unlinkReleasedSpares();
    void _relinkPools();
    void _linkToPools(const ZOK_TAStorageExtent* extent);

    const ControllerChanges& _changes;
    const Logger& _log;
    const ChangeLists& _lists;
    PendingChanges& _pending;

    std::vector<const ZOK_TAStorageExtent*> _extents;
    std::vector<const ZOK_TAStorageVolume*> _volumes;
    std::vector<const ZOK_TAStorageRedundancySet*> _sets;
};

/// Compares the drive with what it was before this pass. A new drive had no members.
bool MembershipFollower::_membersChanged(const TarnArrayLogicalDisk& drive, int index) const {
    int oldIndex = -1;
    drive.compare(_changes.before.logicalDisks, oldIndex);
    const TarnArrayLogicalDisk before = oldIndex >= 0 ? _changes.before.logicalDisks[oldIndex] : TarnArrayLogicalDisk();
    const PhysicalDiskList& previous = before.getLastAllPhysicalDisks();
    const PhysicalDiskList& current = drive.getLastAllPhysicalDisks();

    const int joined = countOf(findNewTAPhysicalDisks(previous, current));
    const int left = countOf(findRemovedTAPhysicalDisks(previous, current));
    _log.info("previous physicals for logical %d: %d", index, countOf(previous));
    _log.info("current physicals for logical %d: %d", index, countOf(current));
    _log.info("new physicals for logical %d: %d", index, joined);
    _log.info("removed physicals for logical %d: %d", index, left);
    bool changed = joined > 0 || left > 0 || before.getSpareDiskIds() != drive.getSpareDiskIds();

    const auto stayed = [&](const auto& disk) {
        return findDiskOf(disk, current) >= 0 && findDiskOf(disk, previous) >= 0;
    };
    for (const auto& disk : _lists.configChangedPhysicalDisks) {
        if (stayed(disk)) {
            _log.info("config change physical for logical %d: %s", index, disk.getSerialNumber().c_str());
            changed = true;
        }
    }
    for (const auto& disk : _lists.spareStateChangedPhysicalDisks) {
        if (stayed(disk)) {
            _log.info("spare state change physical for logical %d: %s", index, disk.getSerialNumber().c_str());
            changed = true;
        }
    }
    // A spare can pass from one disk to the next between two passes, and be active in both.
    return changed || std::ranges::any_of(drive.getSpareDiskIds(), [&](int spare) {
               return before.getReplacedDiskID(spare) != drive.getReplacedDiskID(spare);
           });
}

DisksByRole MembershipFollower::_membersOf(const TarnArrayLogicalDisk& drive) const {
    const PhysicalDiskList& disks = drive.getLastAllPhysicalDisks();
    DisksByRole members;
    for (const auto* extent : _extents) {
        if (const int index = findDiskOf(*extent, disks); index >= 0) {
            members.add(disks[index], extent);
        }
    }
    return members;
}

void MembershipFollower::_relink(const TarnArrayLogicalDisk& drive) {
    const DisksByRole members = _membersOf(drive);
    const auto* set = findMatch(drive, _sets);
    if (set != nullptr) {
        _log.info("found redundancy set to modify ");
    }
    if (const auto* volume = findMatch(drive, _volumes)) {
        _log.info("found logical disk to modify ");
        _relinkVolume(*volume, members);
    }

    if (set == nullptr && !members.spares.empty()) {
        set = _pending.add<ZOK_TAStorageRedundancySet>(_changes.model.number, drive, _changes.model.controller);
        _sets.push_back(set);
        _log.info("create new redundancy set ");
    }
    if (set != nullptr) {
        _relinkSet(*set, members);
        _linkActiveSpares(drive, members);
        if (members.spares.empty() && drive.getSpareDiskIds().empty()) {
            _pending.remove(*set);
        }
    }
}

void MembershipFollower::_relinkVolume(const ZOK_TAStorageVolume& volume, const DisksByRole& members) {
    _pending.unlink<ZOK_TAStorageExtentStorageVolume>(volume, noneOf(members.dataDisks));
    for (const DiskPath& dataDisk : members.dataDisks) {
        _pending.link<ZOK_TAStorageExtentStorageVolume>(dataDisk.extent, &volume);
        _linkToPools(dataDisk.extent);
    }
}

void MembershipFollower::_relinkSet(const ZOK_TAStorageRedundancySet& set, const DisksByRole& members) {
    _pending.unlink<ZOK_TAStorageRedundancySetStorageExtent>(set, noneOf(members.dataDisks));
    for (const DiskPath& dataDisk : members.dataDisks) {
        if (_pending.link<ZOK_TAStorageRedundancySetStorageExtent>(&set, dataDisk.extent)) {
            _log.info("create new redundancy set data storage extent");
        }
    }
    _pending.unlink<ZOK_TASpareExtentStorageRedundancySet>(set, noneOf(members.spares));
    for (const DiskPath& spare : members.spares) {
        _pending.link<ZOK_TASpareExtentStorageRedundancySet>(spare.extent, &set);
    }
}

void MembershipFollower::_linkActiveSpares(const TarnArrayLogicalDisk& drive, const DisksByRole& members) {
    for (const DiskPath& spare : members.spares) {
        const int replacedId = drive.getReplacedDiskID(spare.disk.getId());
        if (replacedId == noReplacedDisk) {
            continue;
        }
        _log.info("found active path");
        _log.info("got spared disk id");
        for (const auto& [disk, extent] : members.dataDisks) {
            if (disk.getId() == replacedId && _pending.link<ZOK_TASpareExtentStorageExtent>(spare.extent, extent)) {
                _log.info("found spared disk path, create instance");
            }
        }
    }
}

void MembershipFollower::_unlinkReleasedSpares() {
    for (const auto* link : _pending.collected<ZOK_TASpareExtentStorageExtent>()) {
        const auto& spare = static_cast<const ZOK_TAStorageExtent&>(*link->ends().front().instance());
        const auto& replaced = static_cast<const ZOK_TAStorageExtent&>(*link->ends().back().instance());
        const auto asksForIt = [&](const auto& drive) { return standsInFor(drive, spare, replaced); };
        if (spare.getControllerNumber() == _changes.model.number &&
            std::ranges::none_of(_lists.currentLogicalDisks, asksForIt)) {
            _log.info("found passive spare path");
            _pending.unlink(*link);
        }
    }
}

/// A data disk is in the pool whether or not a logical drive has it for a member.
void MembershipFollower::_relinkPools() {
    for (const auto& disk : _lists.configChangedPhysicalDisks) {
        const auto* extent = findMatch(disk, _extents);
        if (extent == nullptr) {
            continue;
        }
        if (disk.getConfiguration() == DiskConfiguration::Data) {
            _linkToPools(extent);
        } else {
            _pending.unlink<ZOK_TAStoragePoolStorageExtent>(*extent, [](const auto* /*pool*/) { return true; });
        }
    }
}

void MembershipFollower::_linkToPools(const ZOK_TAStorageExtent* extent) {
    for (const auto* pool : _changes.model.pools) {
        _pending.link<ZOK_TAStoragePoolStorageExtent>(pool, extent);
    }
}

}  // namespace

void followMembership(const ControllerChanges& changes) {
    MembershipFollower(changes).run();
}

}  // namespace ZOK
