#include "model/port/FrontEnd.h"

#include <array>

#include "common/Read.h"
#include "common/Table.h"
#include "common/Text.h"
#include "core/ControllerIdentity.h"
#include "model/port/PortProperties.h"

namespace ZOK {
namespace {

constexpr std::uint16_t otherConnection = 1;
constexpr std::uint32_t maxUnitsControlled = 32;

constexpr std::array portStatuses{
    Entry{ControllerStatus::Ok, healthy("Array port is operating properly")},
    Entry{ControllerStatus::Failed, Status{OperationalStatus::Error, Health::MajorFailure, "Array port Failed"}},
};
constexpr Status unknownPortStatus{OperationalStatus::Unknown, Health::Unknown, "Array port Unknown"};

PortType portTypeOf(const TarnArrayControllerData& data) {
    const auto slot = tryRead(data, &TarnArrayControllerData::getPCISlotNumber);
    if (!slot || *slot < 0) {
        return PortType::Other;
    }
    return *slot == 0 ? PortType::Embedded : PortType::PciSlot;
}

}  // namespace

CmpiObjectPath FrontEndInstance::pathWithKey(const char* keyName) const {
    return withPortKeys(newPath(), controllerId(), keyName,
                        readOr(lastData(), &TarnArrayControllerData::getControllerSerialNumber,
                               concat(getClassName(), '-', getControllerNumber())));
}

CmpiInstance ZOK_TADAPort::getInstance() const {
    const TarnArrayControllerData data = lastData();
    const auto controllerStatus = tryRead(data, &TarnArrayControllerData::getControllerStatus);

    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ElementName", getControllerDisplayName(data));
    instance.addProperty("PortType", portTypeOf(data));
    addStatus(instance, lookUp(portStatuses, controllerStatus, unknownPortStatus));
    addFixedEnabledState(instance);
    instance.addProperty("UsageRestriction", UsageRestriction::FrontEndOnly);
    return instance;
}

CmpiInstance ZOK_TASCSIProtocolEndpoint::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ElementName", getControllerDisplayText(lastData()));
    addScsiProtocol(instance);
    instance.addProperty("ConnectionType", otherConnection);
    instance.addProperty("OtherConnectionType", "PCI");
    addEndpointState(instance, EndpointRole::Target);
    return instance;
}

CmpiInstance ZOK_TASCSIProtocolController::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("ElementName", getControllerDisplayName(lastData()));
    instance.addProperty("MaxUnitsControlled", maxUnitsControlled);
    addStatus(instance, healthy("Array protocol controller is operating properly"));
    addFixedEnabledState(instance);
    return instance;
}

}  // namespace ZOK
