#include "core/SnapshotTransaction.h"

namespace ZOK {
namespace {

/// The present records that differ from their old ones in the given way.
template <class Record>
std::vector<Record> changedIn(ChangeMask bit, const RecordList<Record>& old, const RecordList<Record>& present) {
    std::vector<Record> changed;
    for (const Record& record : present) {
        int oldIndex = -1;
        if ((record.compare(old, oldIndex) & bit) != 0) {
            changed.push_back(record);
        }
    }
    return changed;
}

ChangeLists changesBetween(const Snapshot& old, const Snapshot& now) {
    return {
        .currentEnclosures = now.enclosures,
        .newEnclosures = findNewTAEnclosures(old.enclosures, now.enclosures),
        .removedEnclosures = findRemovedTAEnclosures(old.enclosures, now.enclosures),
        .pathChangedEnclosures = changedIn(enclosureChange::paths, old.enclosures, now.enclosures),
        .currentLogicalDisks = now.logicalDisks,
        .newLogicalDisks = findNewTALogicalDisks(old.logicalDisks, now.logicalDisks),
        .removedLogicalDisks = findRemovedTALogicalDisks(old.logicalDisks, now.logicalDisks),
        .currentPhysicalDisks = now.physicalDisks,
        .newPhysicalDisks = findNewTAPhysicalDisks(old.physicalDisks, now.physicalDisks),
        .removedPhysicalDisks = findRemovedTAPhysicalDisks(old.physicalDisks, now.physicalDisks),
        .configChangedPhysicalDisks = changedIn(diskChange::configuration, old.physicalDisks, now.physicalDisks),
        .spareStateChangedPhysicalDisks = changedIn(diskChange::activeSpare, old.physicalDisks, now.physicalDisks),
        .pathChangedPhysicalDisks = changedIn(diskChange::paths, old.physicalDisks, now.physicalDisks),
    };
}

}  // namespace

SnapshotTransaction::SnapshotTransaction(TarnArrayController& controller, UnappliedSnapshots& unapplied)
    : _controller(controller), _unapplied(unapplied[&controller]), _before(Snapshot::of(controller)) {
    if (_unapplied) {
        _unapplied->storeIn(controller);
    }
}

SnapshotTransaction::~SnapshotTransaction() {
    if (!_committed) {
        _unapplied = Snapshot::of(_controller);
        _before.storeIn(_controller);
    }
}

void SnapshotTransaction::includeUnapplied(ChangeLists& lists) const {
    if (_unapplied) {
        lists = changesBetween(_before, Snapshot::of(_controller));
    }
}

void SnapshotTransaction::commit() noexcept {
    _unapplied.reset();
    _committed = true;
}

}  // namespace ZOK
