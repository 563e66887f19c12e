#pragma once

#include <atomic>
#include <mutex>

#include "alerts/BaseServerIndication.h"
#include "core/StartUpReport.h"

namespace ZOK {

/// Decides which indications go out, and remembers those that go out only once.
class Worker {
public:
    explicit Worker(Logger log);

    void setIndicationsActive(bool active) { _indicationsActive = active; }

    /// Keeps the event for the next active pass; false when another is still waiting.
    bool queueTestEvent(BaseServerEvent event);

    void runPass(const CmpiContext& context, const StartUpReport& startUp);
    void announceTermination(const CmpiContext& context) const;

private:
    /// What the steps of one pass share.
    struct Pass {
        const ZOK_BaseServerIndication& sender;
        const StartUpReport& startUp;
        const CmpiContext& context;

        void send(BaseServerEvent event) const { sender.sendIndication(event, startUp, context); }
    };

    void announceStartUp(const Pass& pass);
    void announceOSBoot(const Pass& pass) const;
    void sendHeartbeat(const Pass& pass) const;
    void reportShutdownCause(const Pass& pass);
    void reportPostErrors(const Pass& pass);
    void sendTestEvents(const Pass& pass);

    Logger _log;
    bool _heartbeatEnabled;
    std::atomic<bool> _indicationsActive = false;
    std::atomic<BaseServerEvent> _pendingTestEventId = BaseServerEvent::None;

    /// Held for a whole pass, so that passes which overlap neither repeat an indication nor overtake the start-up.
    std::mutex _workerLock;
    bool _bootIndicationSent = false;
    bool _shutdownCauseSent = false;
    bool _postErrorsSent = false;
};

}  // namespace ZOK
