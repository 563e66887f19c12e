#include "zokbase/AlertIndication.h"

#include <atomic>

#include "description/Description.h"
#include "description/Journal.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

std::atomic<std::uint32_t> lastId = 0;

}  // namespace

CIMIndication::CIMIndication(std::string_view className, std::string_view ns, int severity)
    : _id(++lastId), _instance(ZOKUtil::makeLocalPath(ns, className)) {
    const CmpiDateTime now = makeCurrentDateTime();
    // Ids start again in every process: the time keeps a listener from taking a new alert for one that it has seen.
    set("IndicationIdentifier", "CVQ:" + std::to_string(now.getMicroseconds()) + '-' + std::to_string(_id));
    set("IndicationTime", now);
    set("PerceivedSeverity", low16(severity));
}

CIMAlertIndication::CIMAlertIndication(std::string_view className, std::string_view ns, int severity)
    : CIMIndication(className, ns, severity) {
    set("SystemName", instance().getPath().getHost());
}

void CVAlertIndication::setNetworkIPAddress(const CmpiContext& context) {
    if (const auto address = context.findText("NetworkIPAddress")) {
        set("NetworkIPAddress", *address);
    }
}

int CVAlertIndication::mp_event_gen() const {
    if (description::current()->managementProcessor.refuseEvents) {
        _log.info("the management processor refuses events");
        return 1;
    }
    description::journal("event", {{"class", instance().getClassName().str()},
                                   {"eventId", instance().getProperty("EventID").getString()},
                                   {"summary", instance().getProperty("Summary").getString()}});
    return 0;
}

}  // namespace ZOK
