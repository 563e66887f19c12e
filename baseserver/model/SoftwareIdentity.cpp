/*
 * Describes the installed provider package as one software identity. Apart from the operating
 * system type, which the constructor took from the system record, the values are constants or
 * derived from constants such as the version. getInstance has the keys added first, then the
 * properties.
 */
#include "model/SoftwareIdentity.h"

#include "common/Properties.h"
#include "common/Text.h"
#include "core/BaseServerConstants.h"

namespace ZOK {
namespace {

constexpr const char* packageName = "cvn-zok-limited";
constexpr const char* packageDescription =
    "CVN Lumeno Management Limited WBEM Providers provides only a subset of the full provider capability from CVN "
    "Lumeno Management WBEM Providers for use on systems that are not managed using the full CVN Lumeno Management "
    "WBEM Providers.";

}  // namespace

CmpiObjectPath ZOK_ZOKSoftwareIdentity::getPath() const {
    auto path = newPath();
    // The ID holds nothing but constants and the class name, so a second object in the same
    // namespace would have the same path.
    path.addKey("InstanceID", concat("CVQ:", getClassName(), "-1"));
    return path;
}

CmpiInstance ZOK_ZOKSoftwareIdentity::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Name", packageName);
    instance.addProperty("ElementName", packageName);
    instance.addProperty("Caption", "CVN Lumeno Management Limited WBEM Providers");
    instance.addProperty("Description", packageDescription);
    instance.addProperty("VersionString", providerSetVersion);
    addVersionParts(instance, providerSetVersion, VersionParts::MajorMinorRevision);
    instance.addProperty("IsEntity", true);
    instance.addProperty("Manufacturer", "Corvane Company");
    instance.addProperty("Classifications", uint16Array(Classification::Instrumentation));
    instance.addProperty("Status", "OK");
    // No check runs here: the status is a fixed statement.
    addStatus(instance, healthy("ZOK is installed properly"));
    instance.addProperty("TargetOSTypes", uint16Array(_targetOSType));
    // Entries pair by index with IdentityInfoType below: the second value, System Management, is
    // of the type CVQ:SoftwareCategory. Extend both together.
    instance.addProperty("IdentityInfoValue", stringArray("CVQ:cvn-zok-limited", "System Management"));
    instance.addProperty("IdentityInfoType", stringArray("CIM:SoftwareFamily", "CVQ:SoftwareCategory"));
    return instance;
}

}  // namespace ZOK
