// The frame of every alert sender. A send takes these steps, with the sender's own between them:
//
//     auto alert = newAlert(event);                  // nothing: the send ends
//     alert->setRecordFields(context);
//     CmpiInstance indication = alert->getInstance();
//     addTrap(indication, trap);
//     passTrap(trap);
//     deliver(indication, context);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Trap.h"
#include "zokbase/AlertIndication.h"
#include "zokbase/IndicationDB.h"

namespace ZOK {

/// What sets one indication class apart within the frame.
struct AlertClass {
    const char* name;
    std::size_t oidCount;   ///< The size of IndicationOIDs,
    const char* unusedOid;  ///< and the text of the elements that a trap leaves over.
    const char* creationLog;
    const char* sendLog;  ///< Followed by the event id.
};

/// An alert in the making: the platform's builder, with the database record of its event.
class Alert : public CVAlertIndication {
public:
    Alert(const Logger& log, std::string_view className, std::string_view ns, IndDBRec record)
        : CVAlertIndication(log, className, ns, record.severity), _record(std::move(record)) {}

    void setAlertingElement(std::string_view objectPath);

    /// Lets a listener tell repeated alerts apart, such as heartbeats. It must come before setRecordFields.
    void appendIdToSummary() { _record.summary += std::to_string(getId()); }

    /// The record's texts and codes, and the system that they come from.
    void setRecordFields(const CmpiContext& context);

private:
    IndDBRec _record;
};

enum class VariableType : std::uint16_t { String = 1, Uint8 = 3, Uint16 = 4, Uint32 = 5 };

struct AlertVariable {
    const char* name;
    VariableType type;
    std::string value;
};

/// VariableNames, VariableTypes and VariableValues. With no variables, none of the three.
void addVariables(CmpiInstance& indication, const std::vector<AlertVariable>& variables);

class AlertSender {
public:
    AlertSender(const AlertSender&) = delete;
    AlertSender& operator=(const AlertSender&) = delete;

protected:
    AlertSender(const Logger& log, std::string_view ns, const AlertClass& alertClass);
    ~AlertSender();

    const Logger& log() const { return _log; }

    /// Nothing, and a line in the log, when the database does not know the event.
    std::optional<Alert> newAlert(int eventId) const;

    /// TrapID, a property for each variable, and IndicationOIDs. Without a trap, only IndicationOIDs, which says so.
    void addTrap(CmpiInstance& indication, const std::optional<Trap>& trap) const;

    // A refusal by the management processor or the object manager is only logged.
    void passTrap(const std::optional<Trap>& trap) const;
    void deliver(const CmpiInstance& indication, const CmpiContext& context) const;

private:
    AlertClass _class;
    std::string _namespace;
    Logger _log;
    IndicationDB _database;
};

}  // namespace ZOK
