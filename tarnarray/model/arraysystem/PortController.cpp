#include "model/arraysystem/PortController.h"

#include <array>

#include "common/Text.h"
#include "core/ControllerIdentity.h"
#include "model/arraysystem/ControllerCondition.h"

namespace ZOK {
namespace {

using Data = TarnArrayControllerData;

constexpr ConditionTexts conditionTexts{
    .ok = "Port controller is operating properly",
    .degraded = "Port controller Degraded",
    .failed = "Port controller Failed",
    .unknown = "Port controller Unknown",
};

/// CIM's ControllerType for a kind that OtherControllerType names.
constexpr std::uint16_t controllerTypeOther = 1;

constexpr std::array typeNames{
    Entry{ControllerType::Scsi, "SCSI"},
    Entry{ControllerType::Sas, "SAS/SATA"},
    Entry{ControllerType::Sata, "SAS/SATA"},
};

}  // namespace

CmpiObjectPath ZOK_TAPortController::getPath() const {
    // Unlike the controller id, this keeps a serial number that is empty.
    std::string deviceId =
        readOr(lastData(), &Data::getControllerSerialNumber, concat(getClassName(), '-', getControllerNumber()));
    return withPortKeys(newPath(), controllerId(), "DeviceID", std::move(deviceId));
}

CmpiInstance ZOK_TAPortController::getInstance() const {
    const Data data = lastData();

    auto instance = newInstance();
    instance.addKeyProperty("CreationClassName");
    instance.addKeyProperty("SystemCreationClassName");
    instance.addKeyProperty("SystemName");
    instance.addProperty("ElementName", getControllerDisplayText(data));
    instance.addKeyProperty("DeviceID");
    addStatus(instance, controllerCondition(data, conditionTexts));
    addFixedEnabledState(instance);
    instance.addProperty("ControllerType", controllerTypeOther);
    if (const auto type = tryRead(data, &Data::getControllerType)) {
        instance.addProperty("OtherControllerType", lookUp(typeNames, *type, "Unknown"));
    }
    return instance;
}

}  // namespace ZOK
