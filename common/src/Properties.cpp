#include "common/Properties.h"

#include "zokbase/ZOKUtil.h"

namespace ZOK {
namespace {

void addOperationalStatus(CmpiInstance& instance, const Status& status) {
    if (status.extended) {
        instance.addProperty("OperationalStatus", uint16Array(status.operational, status.extended->code));
        instance.addProperty("StatusDescriptions", stringArray(status.description, status.extended->description));
    } else {
        instance.addProperty("OperationalStatus", uint16Array(status.operational));
        instance.addProperty("StatusDescriptions", stringArray(status.description));
    }
}

}  // namespace

void addStatus(CmpiInstance& instance, const Status& status) {
    instance.addProperty("HealthState", status.health);
    addOperationalStatus(instance, status);
}

void addStatusHealthLast(CmpiInstance& instance, const Status& status) {
    addOperationalStatus(instance, status);
    instance.addProperty("HealthState", status.health);
}

void addFixedEnabledState(CmpiInstance& instance) {
    instance.addProperty("EnabledDefault", EnabledState::Enabled);
    instance.addProperty("EnabledState", EnabledState::NotApplicable);
    instance.addProperty("RequestedState", RequestedState::NotApplicable);
}

void addVersionParts(CmpiInstance& instance, std::string_view version, VersionParts parts) {
    if (!ZOKUtil::validateVersion(version)) {
        return;
    }
    std::uint16_t part = 0;
    if (ZOKUtil::stringVersionToMajor(version, part)) {
        instance.addProperty("MajorVersion", part);
    }
    if (ZOKUtil::stringVersionToMinor(version, part)) {
        instance.addProperty("MinorVersion", part);
    }
    if (parts == VersionParts::MajorMinorRevision && ZOKUtil::stringVersionToRevision(version, part)) {
        instance.addProperty("RevisionNumber", part);
    }
}

void addIdentityInfo(CmpiInstance& instance, std::string_view family, std::string_view category) {
    instance.addProperty("IdentityInfoType", stringArray("CIM:SoftwareFamily", "CVQ:SoftwareCategory"));
    instance.addProperty("IdentityInfoValue", stringArray(family, category));
}

}  // namespace ZOK
