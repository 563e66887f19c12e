#pragma once

#include <map>
#include <optional>

#include "core/ChangeLists.h"
#include "core/Snapshot.h"

namespace ZOK {

/// For each controller, the state up to which a failed pass has raised alerts, while the model stayed behind.
using UnappliedSnapshots = std::map<const TarnArrayController*, std::optional<Snapshot>>;

/// Keeps one controller's snapshot and the model in step across a pass that may fail.
///
/// Change detection moves the snapshot on before the model follows. If the pass fails in between, the snapshot goes
/// back to the state that the model shows, so that requests are still served. The later state is put aside, and the
/// next pass detects from there: that way no alert is lost, not even the all-clear for one that the failed pass sent.
class SnapshotTransaction {
public:
    SnapshotTransaction(TarnArrayController& controller, UnappliedSnapshots& unapplied);
    SnapshotTransaction(const SnapshotTransaction&) = delete;
    SnapshotTransaction& operator=(const SnapshotTransaction&) = delete;
    ~SnapshotTransaction();

    /// The state that the model shows.
    const Snapshot& before() const { return _before; }

    /// After a failed pass, widens what detection has found to all that the model has yet to follow.
    void includeUnapplied(ChangeLists& lists) const;

    void commit() noexcept;

private:
    TarnArrayController& _controller;
    std::optional<Snapshot>& _unapplied;
    Snapshot _before;
    bool _committed = false;
};

}  // namespace ZOK
