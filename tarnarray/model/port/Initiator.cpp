#include "model/port/Initiator.h"

#include "common/Read.h"
#include "common/Text.h"
#include "model/port/PortProperties.h"

namespace ZOK {

CmpiObjectPath InitiatorInstance::pathWithKey(const char* keyName) const {
    const auto serialNumber = tryRead(lastData(), &TarnArrayControllerData::getControllerSerialNumber);
    return withPortKeys(newPath(), controllerId(), keyName,
                        serialNumber ? concat(*serialNumber, ':', _portName)
                                     : concat(getClassName(), ':', getControllerNumber(), ':', _portName));
}

CmpiInstance ZOK_TAISASPort::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("PortType", PortType::Sas);
    addCaptionedName(instance, concat("Port:", getPortName()));
    // Not addStatus: this class has HealthState in the middle.
    instance.addProperty("OperationalStatus", uint16Array(OperationalStatus::Ok));
    instance.addProperty("HealthState", Health::Ok);
    instance.addProperty("StatusDescriptions", stringArray("Controller port is operating properly"));
    addFixedEnabledState(instance);
    instance.addProperty("UsageRestriction", UsageRestriction::NotRestricted);
    return instance;
}

CmpiInstance ZOK_TAISASSCSIProtocolEndpoint::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    addCaptionedName(instance, concat("Protocol Endpoint for Port:", getPortName()));
    addScsiProtocol(instance);
    addEndpointState(instance, EndpointRole::Initiator);
    return instance;
}

}  // namespace ZOK
