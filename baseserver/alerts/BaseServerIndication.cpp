/*
 * Turns one base server event into an alert, a trap and a CIM indication. `sendIndication` creates
 * the alert from the event's number and stops there if none comes back. Otherwise it fills the
 * alert in, looks up the trap in `eventTraps`, takes the indication from the alert and adds
 * start-up details and trap data to it. The event then goes out three ways, in this order:
 * `mp_event_gen`, the trap, the indication.
 */
#include "alerts/BaseServerIndication.h"

#include <array>

#include "common/Table.h"

namespace ZOK {
namespace {

constexpr AlertClass baseServerAlerts{
    .name = "ZOK_BaseServerIndication",
    .oidCount = 4,
    .unusedOid = "",
    .creationLog = "Creating BaseServer Indication DB",
    .sendLog = "Send base server indication",
};

struct EventTrap {
    BaseServerEvent key;
    std::uint32_t number;
    TrapFlags flags;
};

// The three test events share trap number 11003 and differ only in their flags, so a receiver
// tells them apart by the flags variable.
constexpr std::array eventTraps{
    EventTrap{BaseServerEvent::TestInformation, 11003, TrapFlags::Ok},
    EventTrap{BaseServerEvent::TestWarning, 11003, TrapFlags::Degraded},
    EventTrap{BaseServerEvent::TestCritical, 11003, TrapFlags::Failed},
    EventTrap{BaseServerEvent::WatchdogShutdown, 6025, TrapFlags::Ok},
    EventTrap{BaseServerEvent::OverheatingShutdown, 6026, TrapFlags::Ok},
    EventTrap{BaseServerEvent::PostError, 6027, TrapFlags::Ok},
};

// An event without a row in the table, such as Heartbeat, yields nothing; the caller hands that
// empty result on as it is.
std::optional<Trap> trapFor(BaseServerEvent event) {
    const EventTrap* row = findRow(eventTraps, event);
    if (row == nullptr) {
        return std::nullopt;
    }
    Trap trap{row->number, {sysNameVariable(), flagsVariable(row->flags)}};
    if (isTest(event)) {
        // A test trap carries three variables instead of two, this one last.
        trap.variables.push_back({.name = "cvkHoGenericData",
                                  .oid = enterpriseOid.with(11, 2, 8, 1, 0),
                                  .value = "CV Test Trap",
                                  .listed = false});
    }
    return trap;
}

// The codes set the length, and a code without a message gets an empty text: three codes and two
// messages give six variables, the last one empty.
std::vector<AlertVariable> variablesOf(const PostErrors& errors) {
    std::vector<AlertVariable> variables;
    for (std::size_t i = 0; i < errors.codes.size(); ++i) {
        const std::string message = i < errors.messages.size() ? errors.messages[i] : "";
        variables.push_back({"POST Error Code", VariableType::Uint8, std::to_string(errors.codes[i])});
        variables.push_back({"POST Error String", VariableType::String, message});
    }
    return variables;
}

void addStartUpDetails(CmpiInstance& indication, BaseServerEvent event, const StartUpReport& startUp) {
    if (event == BaseServerEvent::PostError && startUp.postErrors) {
        addVariables(indication, variablesOf(*startUp.postErrors));
    } else if (event == BaseServerEvent::OSBootCompleted) {
        // A boot time that cannot be read leaves `EventTime` unset here, and the indication is
        // still sent.
        if (const auto bootUpTime = startUp.boot.bootUpTime()) {
            indication.addProperty("EventTime", makeCmpiDateTime(*bootUpTime));
        }
    }
}

}  // namespace

ZOK_BaseServerIndication::ZOK_BaseServerIndication(const Logger& log, std::string_view ns)
    : AlertSender(log, ns, baseServerAlerts) {}

void ZOK_BaseServerIndication::sendIndication(BaseServerEvent event, const StartUpReport& startUp,
                                              const CmpiContext& context) const {
    const auto eventId = static_cast<int>(event);
    auto alert = newAlert(eventId);
    if (!alert) {
        return;
    }
    if (event == BaseServerEvent::Heartbeat || isTest(event)) {
        alert->appendIdToSummary();
    }
    alert->setAlertingElement("");
    alert->setRecordFields(context);

    const std::optional<Trap> trap = trapFor(event);
    CmpiInstance indication = alert->getInstance();
    addStartUpDetails(indication, event, startUp);
    addTrap(indication, trap);

    log().info("Sending indication %d", eventId);
    // The call that generates the event sits in the log statement's arguments, so removing this
    // line would also stop the event.
    log().info("mp_event_gen return value = %d", alert->mp_event_gen());
    passTrap(trap);
    deliver(indication, context);
}

}  // namespace ZOK
