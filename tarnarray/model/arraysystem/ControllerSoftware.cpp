#include "model/arraysystem/ControllerSoftware.h"

#include <algorithm>

#include "common/Properties.h"
#include "common/Read.h"
#include "common/Text.h"

namespace ZOK {
namespace {

using Data = TarnArrayControllerData;

constexpr const char* firmwareName = "Array Controller Firmware";
constexpr const char* driverCondition = "TA Software is installed properly";

/// The "2.4.1" of "v2.4.1-17".
std::string_view numberedPart(std::string_view version) {
    version.remove_prefix(std::min(version.find_first_of("0123456789"), version.size()));
    return version.substr(0, version.find('-'));
}

}  // namespace

CmpiObjectPath ZOK_TAFirmware::getPath() const {
    return withInstanceId(newPath(), concat("CVQ:", getClassName(), '-', getControllerNumber()));
}

CmpiInstance ZOK_TAFirmware::getInstance() const {
    const Data data = lastData();

    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Caption", firmwareName);
    instance.addProperty("Name", firmwareName);
    instance.addProperty("Description", firmwareName);
    instance.addProperty("IsEntity", true);
    instance.addOptional("Manufacturer", tryRead(data, &Data::getManufacturer));
    instance.addProperty("Classifications", uint16Array(Classification::Firmware));
    instance.addProperty("ClassificationDescriptions", stringArray(firmwareName));
    addStatusHealthLast(instance, healthy("Array Firmware Status: OK"));
    if (const auto version = tryRead(data, &Data::getFWVersion)) {
        instance.addProperty("VersionString", *version);
        addVersionParts(instance, *version);
    }
    if (const auto model = tryRead(data, &Data::getModel)) {
        instance.addProperty("ElementName", *model);
        instance.addProperty("TargetTypes", stringArray(*model));
        addIdentityInfo(instance, "CVQ:" + *model, "Storage Controller");
    }
    return instance;
}

ZOK_TASoftwareIdentityDriver::ZOK_TASoftwareIdentityDriver(const Logger& log, std::string_view ns, int controllerNumber,
                                                           const TarnArrayControllerData& data)
    : CmpiManagedInstance(log, ns, "ZOK_TASoftwareIdentityDriver"),
      _controllerNumber(controllerNumber),
      _name(readOr(data, &Data::getDriverName)),
      _version(readOr(data, &Data::getDriverVersion)),
      _family(readOr(data, &Data::getManufacturer) + readOr(data, &Data::getModel)) {}

CmpiObjectPath ZOK_TASoftwareIdentityDriver::getPath() const {
    return withInstanceId(newPath(), concat("CVQ:", getClassName(), ':', _controllerNumber));
}

CmpiInstance ZOK_TASoftwareIdentityDriver::getInstance() const {
    const std::string displayText = "Tarn Array Controller Driver " + _family;

    auto instance = newInstance();
    instance.addProperty("Caption", displayText);
    instance.addProperty("ElementName", displayText);
    instance.addProperty("Manufacturer", "Corvane Company");
    instance.addProperty("Status", "OK");
    instance.addProperty("Description", driverCondition);
    addStatus(instance, healthy(driverCondition));
    instance.addProperty("ClassificationDescriptions", stringArray(displayText));
    instance.addProperty("Classifications", uint16Array(Classification::Driver));
    instance.addProperty("Name", _name);
    if (!_version.empty()) {
        instance.addProperty("VersionString", _version);
        addVersionParts(instance, numberedPart(_version), VersionParts::MajorMinorRevision);
    }
    instance.addKeyProperties();
    addIdentityInfo(instance, "CVQ:Tarn Array Controller Driver.", _family);
    return instance;
}

}  // namespace ZOK
