#include "model/arraysystem/License.h"

#include <array>

#include "common/Properties.h"
#include "common/Table.h"
#include "common/Text.h"
#include "core/StorageConstants.h"
#include "model/Keys.h"

namespace ZOK {
namespace {

constexpr Status valid = healthy("License Key Status:OK");
constexpr Status dormant{OperationalStatus::Dormant, Health::Degraded, "License Key Status:Dormant"};
constexpr Status refused{OperationalStatus::Error, Health::CriticalFailure, "License Key Status:Error"};
constexpr Status unknown{OperationalStatus::Unknown, Health::Unknown, "License Key Status:Unknown"};

/// A row whose status also carries the controller's own code, with the reason that it stands for.
constexpr Entry<LicenseStatus, Status> withReason(LicenseStatus code, Status status, std::string_view reason) {
    status.extended = std::optional(Status::Extended{low16(code), reason});
    return {code, status};
}

constexpr std::array statuses{
    Entry{LicenseStatus::Ok, valid},
    withReason(LicenseStatus::DuplicateFeature, valid, "Duplicate Feature Name"),
    withReason(LicenseStatus::Expired, dormant, "Key Expired"),
    withReason(LicenseStatus::HardwareMismatch, refused, "Hardware Mismatch"),
    withReason(LicenseStatus::InvalidKey, refused, "Invalid Key"),
    withReason(LicenseStatus::UnsupportedKey, refused, "Unsupported Key"),
    withReason(LicenseStatus::SerialNumberMismatch, refused, "Serial Number Mismatch"),
};

}  // namespace

ZOK_TALicense::ZOK_TALicense(const Logger& log, std::string_view ns, int licenseNumber, int controllerNumber,
                             TarnArrayLicense license)
    : CmpiManagedInstance(log, ns, "ZOK_TALicense"),
      _licenseNumber(licenseNumber),
      _controllerNumber(controllerNumber),
      _license(std::move(license)) {
    this->log().info("Inside ZOK_TALicense constructor ");
}

CmpiObjectPath ZOK_TALicense::getPath() const {
    return withInstanceId(newPath(), concat("CVQ:", arrayControllerClassName, '-', _controllerNumber, ',',
                                            getClassName(), '-', _licenseNumber));
}

CmpiInstance ZOK_TALicense::getInstance() const {
    log().info("Inside ZOK_TALicense getInstance ");
    log().info("Inside ZOK_TALicense IsLicenseSupport true ");
    const std::string version = concat("v.", _license.getVersionString());

    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Description", "The license details of Tarn Array Controller");
    instance.addProperty("Name", _license.getName());
    instance.addProperty("Caption", _license.getName());
    instance.addProperty("VersionString", version);
    addVersionParts(instance, version);
    addStatus(instance, lookUp(statuses, _license.getOperationalStatus(), unknown));
    instance.addProperty("ValidDaysSinceInstall", _license.getValidDaysSinceInstall());
    if (_license.getInstallDate() != 0) {
        instance.addProperty("InstallDate", makeCmpiDateTime(_license.getInstallDate()));
    }
    instance.addProperty("IdentityInfoValue", stringArray("CVQ:" + _license.getIdentityInfoValue()));
    instance.addProperty("IdentityInfoType", stringArray("CIM:SoftwareFamily" + _license.getIdentityInfoType()));
    instance.addProperty("LicenseType", _license.getLicenseType());
    return instance;
}

}  // namespace ZOK
