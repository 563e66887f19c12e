/*
 * Publishes one array controller as a CIM instance, with its condition, cache, temperatures,
 * ports, encryption and features. getInstance takes one copy of the last controller data and
 * passes it to the add functions, each of which appends its group of properties to the same
 * instance. Most readings go through tryRead, whose result can be empty, so one missing reading is
 * handled apart from the others; the check functions are called directly and give plain yes or no
 * answers.
 */
#include "model/arraysystem/ArrayController.h"

#include <algorithm>
#include <span>

#include "core/ControllerIdentity.h"
#include "model/arraysystem/ArraySystem.h"
#include "model/arraysystem/ControllerCondition.h"

namespace ZOK {
namespace {

using Data = TarnArrayControllerData;
using std::int32_t;
using std::uint16_t;
using std::uint32_t;
using std::uint64_t;

// The fields are named here, so they must stay in the order in which ConditionTexts declares them.
constexpr ConditionTexts conditionTexts{
    .ok = "Array controller is operating properly",
    .degraded = "Array controller Degraded",
    .failed = "Array controller Failed",
    .unknown = "Array controller Unknown",
};

// The type in angle brackets fixes the width of the published number, whatever the getter returns.
// CacheSerialNumber names none and takes its type from the reading.
void addCacheBoard(CmpiInstance& instance, const Data& data) {
    instance.addOptional<uint16_t>("BatteryStatus", tryRead(data, &Data::getBatteryStatus));
    instance.addOptional<uint16_t>("CacheBoardPresent", tryRead(data, &Data::getCacheBoardPresent));
    instance.addOptional<uint16_t>("CacheHasBattery", tryRead(data, &Data::getCacheHasBattery));
    instance.addOptional<uint32_t>("CacheParityReadErrors", tryRead(data, &Data::getCacheParityReadErrors));
    instance.addOptional<uint32_t>("CacheParityWriteErrors", tryRead(data, &Data::getCacheParityWriteErrors));
    instance.addOptional("CacheSerialNumber", tryRead(data, &Data::getCacheSerialNumber));
    instance.addOptional<uint64_t>("ExtendedCacheSizeTotal", tryRead(data, &Data::getExtendedCacheSizeTotal));
}

void addCacheSplit(CmpiInstance& instance, const Data& data) {
    // The two branches publish different properties: the split sizes and ReadCacheStatus appear
    // only with a split cache, the percentages only without one. IsSplitCacheSupported is set only
    // when true, so this function never publishes it as false.
    if (data.checkSplitCacheSupported()) {
        instance.addProperty("IsSplitCacheSupported", true);
        instance.addOptional<uint32_t>("SplitWriteSize", tryRead(data, &Data::getSplitWriteSize));
        instance.addOptional<uint32_t>("SplitReadSize", tryRead(data, &Data::getSplitReadSize));
        instance.addOptional<uint32_t>("CacheSizeTotal", tryRead(data, &Data::getCacheSizeTotal));
        instance.addOptional<uint16_t>("ReadCacheStatus", tryRead(data, &Data::getReadCacheStatus));
    } else {
        instance.addOptional<uint16_t>("CacheReadPercent", tryRead(data, &Data::getCacheReadPercent));
        instance.addOptional<uint16_t>("CacheWritePercent", tryRead(data, &Data::getCacheWritePercent));
        // CacheSizeTotal is filled in both branches, but from a different getter in each; a change
        // to one does not reach the other.
        instance.addOptional<uint32_t>("CacheSizeTotal", tryRead(data, &Data::getCacheSizeInBytes));
    }
}

// These are signed, so that a reading below zero keeps its sign.
void addTemperatures(CmpiInstance& instance, const Data& data) {
    instance.addOptional<int32_t>("ControllerTemperature", tryRead(data, &Data::getControllerTemperature));
    instance.addOptional<int32_t>("CacheModuleTemperature", tryRead(data, &Data::getCacheModuleTemperature));
    instance.addOptional<int32_t>("SuperCapTemperature", tryRead(data, &Data::getSuperCapTemperature));
}

void addPortCounts(CmpiInstance& instance, const Data& data) {
    // The property names speak of ports in general, but all three counts come from the SAS
    // getters.
    instance.addOptional<uint16_t>("NumberOfPorts", tryRead(data, &Data::getNumberOfSASPorts));
    instance.addOptional<uint16_t>("NumberOfInternalPorts", tryRead(data, &Data::getNumberOfSASInternalPorts));
    instance.addOptional<uint16_t>("NumberOfExternalPorts", tryRead(data, &Data::getNumberOfSASExternalPorts));
}

void addComponentStatuses(CmpiInstance& instance, const Data& data) {
    instance.addOptional<uint16_t>("AcceleratorBackupPowerSource", tryRead(data, &Data::getCacheBackupPowerSource));
    instance.addOptional<uint16_t>("CacheStatus", tryRead(data, &Data::getCacheStatus));
    instance.addOptional<uint16_t>("CacheState", tryRead(data, &Data::getCacheState));
    instance.addOptional<uint16_t>("ControllerStatus", tryRead(data, &Data::getControllerStatus));
    instance.addOptional<uint16_t>("CacheOperationalStatus", tryRead(data, &Data::getCacheOperationalStatus));
}

/// The codes before the first 0, or that 0 when it comes first.
CmpiArray encryptionStatusOf(const EncryptionStatusCodes& codes) {
    // The codes 3, 5, 0, 7 give a span of 3 and 5. Without a 0 the search ends at the end of the
    // list and all codes are taken. The span only points into the codes, so they must outlive it.
    const std::span reported(codes.begin(), std::ranges::find(codes, 0));
    // A list that starts with 0 gives an empty span, and is published as an array holding a single
    // 0 instead of an empty array.
    return reported.empty() ? uint16Array(0) : uint16ArrayOf(reported);
}

void addEncryption(CmpiInstance& instance, const Data& data) {
    // When the codes cannot be read, the property is left out altogether, which differs from the
    // single 0 of a list that starts with 0.
    if (const auto codes = tryRead(data, &Data::getEncryptionStatus)) {
        instance.addProperty("EncryptionStatus", encryptionStatusOf(*codes));
    }
    // The getter is generic because the member functions passed below may differ in their return
    // types; each result is published as a 16-bit number.
    const auto addCode = [&](CmpiName name, auto getter) {
        instance.addOptional<uint16_t>(std::move(name), tryRead(data, getter));
    };
    addCode("EncryptSelfTestStatus", &Data::getEncryptionSelfTestStatus);
    addCode("EncryptCSPNvramStatus", &Data::getEncryptionCSPNvramStatus);
    addCode("EncryptCntlrPwdSetStatus", &Data::getEncryptCntlrPwdSetStatus);
    addCode("EncryptCryptoOfficerPwdSetStatus", &Data::getEncryptCryptoOfficerPwdSetStatus);
    addCode("EncryptedCntlrPwdAvailStatus", &Data::getEncryptedCntlrPwdAvailStatus);
    addCode("EncryptFWLockStatus", &Data::getEncryptFWLockStatus);
    addCode("UnencryptedLogicalDrvCreationPolicy", &Data::getUnencryptLDCreationPolicy);
    addCode("EncryptedLogicalDrvCreationPolicy", &Data::getEncryptLDCreationPolicy);
}

void addFeatures(CmpiInstance& instance, const Data& data) {
    instance.addProperty("IsHBAModeSupported", data.checkHBAModeSupported());
    // The mode is asked for only where it is supported, so a missing IsHBAModeEnabled means "not
    // supported" and false means "supported but off".
    if (data.checkHBAModeSupported()) {
        instance.addProperty("IsHBAModeEnabled", data.checkHBAModeEnabled());
    }
    instance.addProperty("IsSanitizeEraseSupported", data.checkSanitizeEraseSupported());
}

}  // namespace

// The array system of the same controller has the same Name, as both use controllerId(); only
// CreationClassName keeps the two paths apart.
CmpiObjectPath ZOK_TAArrayController::getPath() const {
    return withClassKeys(newPath(), "Name", controllerId());
}

CmpiInstance ZOK_TAArrayController::getInstance() const {
    // Read once and shared by all the steps below, so that the properties taken from it describe
    // the same moment.
    const Data data = lastData();
    const std::string displayText = getControllerDisplayText(data);

    auto instance = newInstance();
    instance.addKeyProperty("CreationClassName");
    instance.addProperty("ElementName", displayText);
    instance.addKeyProperty("Name");
    instance.addProperty("NameFormat", "Other");
    instance.addProperty("OtherIdentifyingInfo", stringArray(displayText));
    // This array runs parallel to OtherIdentifyingInfo: each entry describes the one at the same
    // position there, so both must keep the same length.
    instance.addProperty("IdentifyingDescriptions", stringArray("Other Vendor Specific Name"));
    addStatus(instance, controllerCondition(data, conditionTexts));
    addFixedEnabledState(instance);
    instance.addProperty("Dedicated", uint16Array(Dedicated::NotDedicated));
    instance.addOptional<uint16_t>("KPRSupported", tryRead(data, &Data::getKPRSupportedType));
    instance.addOptional<uint16_t>("RebuildPriority", tryRead(data, &Data::getRebuildPriority));
    addCacheBoard(instance, data);
    addCacheSplit(instance, data);
    addTemperatures(instance, data);
    instance.addOptional<uint16_t>("ExpandPriority", tryRead(data, &Data::getExpandPriority));
    addPortCounts(instance, data);
    addComponentStatuses(instance, data);
    addEncryption(instance, data);
    addFeatures(instance, data);
    return instance;
}

}  // namespace ZOK
