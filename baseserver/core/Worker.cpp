/*
 * Sends the server's indications in passes. While indications are active, a pass goes through
 * start-up, heartbeat, shutdown cause, self-test errors and test events in that order, all under
 * one lock. Member flags remember the one-time indications, so a later pass sends just what is
 * still due. Test events arrive through an atomic slot, which can be filled without waiting for a
 * running pass.
 */
#include "core/Worker.h"

#include <array>
#include <utility>

#include "common/Table.h"
#include "core/BaseServerConstants.h"
#include "core/BootMarker.h"
#include "zokbase/AutoMutex.h"
#include "zokbase/ZOKPhysloc.h"
#include "zokbase/ZOKUtil.h"
#include "zoksystem/ComputerSystemKDA.h"

namespace ZOK {
namespace {

// A cause without a row, such as None, gives a null row in reportShutdownCause and so no
// indication.
constexpr std::array shutdownEvents{
    Entry{shutdownCauseEnum::Watchdog, BaseServerEvent::WatchdogShutdown},
    Entry{shutdownCauseEnum::Overheating, BaseServerEvent::OverheatingShutdown},
    Entry{shutdownCauseEnum::FanFailure, BaseServerEvent::FanFailureShutdown},
    Entry{shutdownCauseEnum::PowerFault, BaseServerEvent::PowerFaultShutdown},
};

}  // namespace

Worker::Worker(Logger log) : _log(std::move(log)), _heartbeatEnabled(ZOKUtil::HeartBeatIndicationsEnabled()) {}

bool Worker::queueTestEvent(BaseServerEvent event) {
    // Must be a variable: on failure compare_exchange_strong writes the event already waiting into
    // it.
    auto none = BaseServerEvent::None;
    return _pendingTestEventId.compare_exchange_strong(none, event);
}

void Worker::runPass(const CmpiContext& context, const StartUpReport& startUp) {
    const AutoMutex lock(_workerLock);
    // An inactive pass leaves the flags and the queued event as they are, so both are still due
    // once indications become active.
    if (!_indicationsActive) {
        return;
    }
    _log.info("Creating BaseServerIndication object");
    const ZOK_BaseServerIndication sender(_log, baseServerNamespace);
    _log.info("Done creating BaseServerIndication object");

    const Pass pass{sender, startUp, context};
    announceStartUp(pass);
    sendHeartbeat(pass);
    reportShutdownCause(pass);
    reportPostErrors(pass);
    sendTestEvents(pass);
}

void Worker::announceTermination(const CmpiContext& context) const {
    if (_indicationsActive) {
        ZOK_BaseServerIndication(_log, baseServerNamespace).sendIndication(BaseServerEvent::Termination, {}, context);
    }
}

void Worker::announceStartUp(const Pass& pass) {
    if (_bootIndicationSent) {
        return;
    }
    if (ZOKPhysloc::isIronKite()) {
        announceOSBoot(pass);
    }
    pass.send(BaseServerEvent::StartUp);
    // Set after the send, so that an exception from it leaves the start-up due for the next pass.
    _bootIndicationSent = true;
}

void Worker::announceOSBoot(const Pass& pass) const {
    _log.info("IN KITE Section");
    if (!bootMarkerExists()) {
        pass.send(BaseServerEvent::OSBootCompleted);
        ComputerSystemKDAx86::_update_os_status();
        // Written last: until the marker exists, another call announces the boot again.
        writeBootMarker(_log, pass.startUp.boot.lastBootUpTime);
    }
}

void Worker::sendHeartbeat(const Pass& pass) const {
    if (_heartbeatEnabled) {
        pass.send(BaseServerEvent::Heartbeat);
    }
}

void Worker::reportShutdownCause(const Pass& pass) {
    const auto* event = findRow(shutdownEvents, pass.startUp.shutdownCause);
    if (event != nullptr && !_shutdownCauseSent) {
        pass.send(event->value);
        _shutdownCauseSent = true;
    }
}

void Worker::reportPostErrors(const Pass& pass) {
    if (pass.startUp.postErrors && !_postErrorsSent) {
        // Set before the send, unlike the other two flags: if sending throws, the errors are not
        // tried again.
        _postErrorsSent = true;
        pass.send(BaseServerEvent::PostError);
    }
}

void Worker::sendTestEvents(const Pass& pass) {
    if (ZOKUtil::TestIndicationsEnabled()) {
        pass.send(BaseServerEvent::TestInformation);
    }
    // Taking the event and emptying the slot is one atomic step, so an event queued at the same
    // moment is either sent now or kept for the next pass.
    if (const auto queued = _pendingTestEventId.exchange(BaseServerEvent::None); queued != BaseServerEvent::None) {
        pass.send(queued);
    }
}

}  // namespace ZOK
