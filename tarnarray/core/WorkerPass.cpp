// The periodic work: look at each controller, raise its alerts, and bring the model up to date.
#include <deque>

#include "alerts/Senders.h"
#include "core/HardwareChanges.h"
#include "core/TarnArrayProvider.h"
#include "views/Views.h"
#include "zokbase/AutoMutex.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

/// The part of a pass that runs under the provider's lock.
class WorkerPass {
public:
    WorkerPass(const Logger& log, CmpiManagedInstanceCollection& instances, UnappliedSnapshots& unapplied,
               bool indicationsActive, const CmpiContext& context)
        : _log(log),
          _instances(instances),
          _unapplied(unapplied),
          _indicationsActive(indicationsActive),
          _context(context) {}

    /// Returns the storage collections, whose status is to be posted.
    std::vector<CmpiInstance> run() {
        _followHardware();
        _evaluateStatuses();
        _updateViewClassInstances(_log, _instances);

        std::vector<CmpiInstance> collections;
        for (const auto* collection : _instances.instancesOf<ZOK_TAStorageSpecificCollection>()) {
            collections.push_back(collection->getInstance());
        }
        return collections;
    }

private:
    /// The collection changes once, after the last controller, or not at all.
    void _followHardware() {
        PendingChanges pending(_log, _instances);
        std::deque<SnapshotTransaction> transactions;
        for (auto* arrayController : _instances.instancesOf<ZOK_TAArrayController>()) {
            const auto& transaction = transactions.emplace_back(*arrayController->getController(), _unapplied);
            _followController(*arrayController, transaction, pending);
        }
        for (auto& transaction : transactions) {
            transaction.commit();
        }
        pending.apply();
    }

    void _followController(ZOK_TAArrayController& arrayController, const SnapshotTransaction& transaction,
                           PendingChanges& pending) {
        _log.info("handling controller");
        ControllerModel model{arrayController.getControllerNumber(), arrayController.getController()};
        ChangeLists lists;
        const ControllerChanges changes{_log, model, transaction.before(), lists, pending};
        model.pools = changes.findAll<ZOK_TAStoragePool>("found storage pool");

        arrayController.manageDynamic(_indicationsActive, _context, lists, _instances);
        transaction.includeUnapplied(lists);
        _logSizes(lists);

        followArrivalsAndDepartures(changes);
        followDriveCages(changes);
        followNewPaths(changes);
        followMembership(changes);
    }

    void _logSizes(const ChangeLists& lists) const {
        _log.info("returned from manage dynamic");
        _log.info("number of current enclosures %d:", countOf(lists.currentEnclosures));
        _log.info("number of new enclosures %d:", countOf(lists.newEnclosures));
        _log.info("number of removed enclosures %d:", countOf(lists.removedEnclosures));
        _log.info("number of path change enclosures %d:", countOf(lists.pathChangedEnclosures));
        _log.info("number of current logical disks %d:", countOf(lists.currentLogicalDisks));
        _log.info("number of new logical disks %d:", countOf(lists.newLogicalDisks));
        _log.info("number of removed logical disks %d:", countOf(lists.removedLogicalDisks));
        _log.info("number of current physical disks %d:", countOf(lists.currentPhysicalDisks));
        _log.info("number of new physical disks %d:", countOf(lists.newPhysicalDisks));
        _log.info("number of removed physical disks %d:", countOf(lists.removedPhysicalDisks));
        _log.info("number of config changed physical disks %d:", countOf(lists.configChangedPhysicalDisks));
        _log.info("number of spare state change physical disks %d:", countOf(lists.spareStateChangedPhysicalDisks));
        _log.info("number of path change physical disks %d:", countOf(lists.pathChangedPhysicalDisks));
    }

    void _evaluateStatuses() {
        _log.info("starting array system manage dynamic");
        const auto systems = _instances.instancesOf<ZOK_TAArraySystem>();
        for (auto* system : systems) {
            system->manageDynamic(_indicationsActive);
        }
        for (auto* collection : _instances.instancesOf<ZOK_TAStorageSpecificCollection>()) {
            collection->manageDynamic(_indicationsActive, systems);
        }
        for (auto* set : _instances.instancesOf<ZOK_TAStorageRedundancySet>()) {
            set->manageDynamic(_indicationsActive);
        }
    }

    const Logger& _log;
    CmpiManagedInstanceCollection& _instances;
    UnappliedSnapshots& _unapplied;
    bool _indicationsActive;
    const CmpiContext& _context;
};

}  // namespace

std::uint32_t ZOKTarnArrayProvider::_backgroundWorker(const CmpiContext& context) {
    _log.info("::_backgroundWorker");
    if (_indicationsActive && _heartbeatEnabled) {
        _log.info("Send heartbeat indication");
        sendHeartbeat(_log, context);
    }
    try {
        std::vector<CmpiInstance> collections;
        {
            const AutoMutex lock(_providerLock);
            collections = WorkerPass(_log, _instances, _unappliedSnapshots, _indicationsActive, context).run();
        }
        // Without the lock: this waits for another provider.
        for (const CmpiInstance& collection : collections) {
            ZOKUtil::postStatus(_log, context, collection);
        }
    } catch (...) {
        _log.error("caught exception in manageDynamic");
        throw;
    }
    return 0;
}

}  // namespace ZOK
