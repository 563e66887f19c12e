#include "model/port/Target.h"

#include "common/Text.h"
#include "model/port/PortProperties.h"

namespace ZOK {

CmpiObjectPath TargetInstance::pathWithKey(const char* keyName) const {
    return withPortKeys(newPath(), controllerId(), keyName,
                        concat(identity().key(concat(_portName, ':')), ':', _pathIndex));
}

CmpiInstance ZOK_TATSASPort::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("PortType", PortType::Sas);
    addCaptionedName(instance, concat("Port ", getPathIndex()));
    addStatus(instance, healthy("Target port is operating properly"));
    addFixedEnabledState(instance);
    instance.addProperty("UsageRestriction", UsageRestriction::NotRestricted);
    return instance;
}

CmpiInstance ZOK_TATSASSCSIProtocolEndpoint::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    addCaptionedName(instance, concat("Protocol Endpoint for ", getPathIndex()));
    addScsiProtocol(instance);
    addEndpointState(instance, EndpointRole::Target);
    instance.addProperty("Path", low16(_pathStatus));
    return instance;
}

}  // namespace ZOK
