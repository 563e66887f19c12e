#include "model/port/PortProperties.h"

namespace ZOK {
namespace {

constexpr std::uint16_t otherProtocol = 1;

}  // namespace

void addCaptionedName(CmpiInstance& instance, const std::string& name) {
    instance.addProperty("ElementName", name);
    instance.addProperty("Caption", name);
}

void addScsiProtocol(CmpiInstance& instance) {
    instance.addProperty("ProtocolIFType", otherProtocol);
    instance.addProperty("OtherTypeDescription", "SCSI");
}

void addEndpointState(CmpiInstance& instance, EndpointRole role) {
    instance.addProperty("Role", role);
    addStatus(instance, healthy("Endpoint is operating properly"));
    addFixedEnabledState(instance);
}

}  // namespace ZOK
