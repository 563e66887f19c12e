// Builders of indications. Each setter writes the property that it is named for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zokcmpi/CmpiBroker.h"

namespace ZOK {

/// Starts with IndicationIdentifier, IndicationTime and PerceivedSeverity.
class CIMIndication {
public:
    CIMIndication(std::string_view className, std::string_view ns, int severity);

    /// The indications of a process count from 1.
    std::uint32_t getId() const { return _id; }

    /// The indication with every property set so far.
    CmpiInstance getInstance() const { return _instance; }

protected:
    void set(CmpiName name, CmpiData value) { _instance.addProperty(std::move(name), std::move(value)); }
    const CmpiInstance& instance() const { return _instance; }

private:
    std::uint32_t _id;
    CmpiInstance _instance;
};

/// Adds SystemName, and the standard properties of an alert.
class CIMAlertIndication : public CIMIndication {
public:
    CIMAlertIndication(std::string_view className, std::string_view ns, int severity);

    void setAlertingManagedElement(std::string_view path) { set("AlertingManagedElement", path); }
    void setAlertingElementFormat(std::uint16_t format) { set("AlertingElementFormat", format); }
    void setDescription(std::string_view text) { set("Description", text); }
    void setEventID(std::string_view id) { set("EventID", id); }
    void setAlertType(std::uint16_t type) { set("AlertType", type); }
    void setProviderName(std::string_view name) { set("ProviderName", name); }
    void setRecommendedActions(std::string_view text) { set("RecommendedActions", stringArray(text)); }
    void setSystemCreationClassName(std::string_view name) { set("SystemCreationClassName", name); }
    void setProbableCause(std::uint16_t cause) { set("ProbableCause", cause); }
    void setProbableCauseDescription(std::string_view text) { set("ProbableCauseDescription", text); }
};

/// Adds the properties that say which piece of hardware an alert is about.
class CVAlertIndication : public CIMAlertIndication {
public:
    CVAlertIndication(Logger log, std::string_view className, std::string_view ns, int severity)
        : CIMAlertIndication(className, ns, severity), _log(std::move(log)) {}

    void setSummary(std::string_view text) { set("Summary", text); }
    void setEventCategory(int category) { set("EventCategory", low16(category)); }
    void setHWLogicalLocation(std::string_view text) { set("HWLogicalLocation", text); }
    void setHWPhysicalLocation(std::string_view text) { set("HWPhysicalLocation", text); }
    void setHWFirmwareVersion(std::string_view text) { set("HWFirmwareVersion", text); }
    void setHWManufacturer(std::string_view text) { set("HWManufacturer", text); }
    void setHWSerialNumber(std::string_view text) { set("HWSerialNumber", text); }
    void setDeviceControllerLogicalLocation(std::string_view text) { set("DeviceControllerLogicalLocation", text); }
    void setDeviceModel(std::string_view text) { set("DeviceModel", text); }

    /// Copies the context's entry "NetworkIPAddress". Without one, the property is left out.
    void setNetworkIPAddress(const CmpiContext& context);

    /// Enters the alert, which must have its EventID and Summary, in the management processor's event log.
    /// Returns 0 when the processor took it.
    int mp_event_gen() const;

private:
    Logger _log;
};

}  // namespace ZOK
