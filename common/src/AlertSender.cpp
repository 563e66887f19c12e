#include "common/AlertSender.h"

#include "common/Constants.h"
#include "zokbase/ZOKUtil.h"
#include "zokcmpi/CmpiStatus.h"
#include "zokmp/ManagementProcessor.h"

namespace ZOK {
namespace {

constexpr std::uint16_t objectPathFormat = 2;
constexpr const char* noTrapOid = "-1";

struct ToProperty {
    CmpiData operator()(std::int32_t number) const { return number; }
    CmpiData operator()(const std::string& text) const { return text; }
};

CmpiArray indicationOids(const AlertClass& alertClass, const std::optional<Trap>& trap) {
    CmpiArray oids(alertClass.oidCount, CMPI_string);
    if (!trap) {
        oids.setElementAt(0, noTrapOid);
        return oids;
    }
    std::size_t next = 0;
    oids.setElementAt(next++, enterpriseOid.with(0, trap->number).str());
    for (const TrapVariable& variable : trap->variables) {
        oids.setElementAt(next++, variable.listed ? variable.oid.str() : "");
    }
    while (next < oids.size()) {
        oids.setElementAt(next++, alertClass.unusedOid);
    }
    return oids;
}

}  // namespace

void Alert::setAlertingElement(std::string_view objectPath) {
    setAlertingManagedElement(objectPath);
    setAlertingElementFormat(objectPathFormat);
}

void Alert::setRecordFields(const CmpiContext& context) {
    setDescription(_record.description);
    setEventID(_record.eventId);
    setAlertType(_record.alertType);
    setProviderName(_record.providerName);
    setRecommendedActions(_record.recommendedActions);
    setSystemCreationClassName(computerSystemClassName);
    setSummary(_record.summary);
    setEventCategory(_record.eventCategory);
    setProbableCause(_record.probableCause);
    setProbableCauseDescription(_record.probableCauseDescription);
    setNetworkIPAddress(context);
}

void addVariables(CmpiInstance& indication, const std::vector<AlertVariable>& variables) {
    const auto addColumn = [&](const char* name, CMPIType type, auto AlertVariable::*member) {
        CmpiArray column(variables.size(), type);
        for (std::size_t i = 0; i < variables.size(); ++i) {
            column.setElementAt(i, variables[i].*member);
        }
        indication.addProperty(name, std::move(column));
    };
    if (!variables.empty()) {
        addColumn("VariableNames", CMPI_string, &AlertVariable::name);
        addColumn("VariableTypes", CMPI_uint16, &AlertVariable::type);
        addColumn("VariableValues", CMPI_string, &AlertVariable::value);
    }
}

AlertSender::AlertSender(const Logger& log, std::string_view ns, const AlertClass& alertClass)
    : _class(alertClass), _namespace(ns), _log(log.forClass(alertClass.name)), _database(_log, alertClass.name) {
    _log.info("cxtor");
    _log.info("%s", _class.creationLog);
}

AlertSender::~AlertSender() {
    _log.info("dxtor");
}

std::optional<Alert> AlertSender::newAlert(int eventId) const {
    IndDBRec record;
    if (_database.getRecord(eventId, record) != 0) {
        _log.info("No DB record for EventID: %d", eventId);
        return std::nullopt;
    }
    _log.info("%s: %d", _class.sendLog, eventId);
    return Alert(_log, _class.name, _namespace, std::move(record));
}

void AlertSender::addTrap(CmpiInstance& indication, const std::optional<Trap>& trap) const {
    if (trap) {
        indication.addProperty("TrapID", static_cast<std::int32_t>(trap->number));
        for (const TrapVariable& variable : trap->variables) {
            indication.addProperty(variable.name, std::visit(ToProperty(), variable.value));
        }
    }
    indication.addProperty("IndicationOIDs", indicationOids(_class, trap));
}

void AlertSender::passTrap(const std::optional<Trap>& trap) const {
    if (!trap) {
        return;
    }
    MPKDASMIF processor(_log);
    const auto number = static_cast<int>(trap->number);
    _log.info("calling sentSnmpTrapPassThrough pass the trap %d to Warden", number);
    if (processor.sentSnmpTrapPassThrough(trap->number, varbindsOf(*trap)) == 0) {
        _log.info("Sent snmp trap to Warden %d", number);
    } else {
        _log.info("Failed sending snmp trap to Warden %d", number);
    }
}

void AlertSender::deliver(const CmpiInstance& indication, const CmpiContext& context) const {
    try {
        CmpiMBService(ZOKUtil::getBroker(), _log).deliverIndication(context, _namespace, indication);
    } catch (const CmpiStatus& failure) {
        _log.error("indication send failure: %s", failure.str().c_str());
    }
}

}  // namespace ZOK
