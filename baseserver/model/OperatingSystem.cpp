/*
 * Builds the CIM instance of the operating system from its record. Path and instance work on
 * copies taken under the lock, so setBootInfo can complete the record while requests are running.
 * Properties that could not be read are treated one by one, and the local time is made anew for
 * each instance.
 */
#include "model/OperatingSystem.h"

#include <array>

#include "common/Constants.h"
#include "common/Properties.h"
#include "common/Table.h"
#include "zokbase/AutoMutex.h"

namespace ZOK {
namespace {

constexpr std::uint16_t primaryStatusOk = 1;

// Any other type, or one that cannot be read, becomes Unknown in osTypeOf.
constexpr std::array osTypes{
    Entry{operatingSystemEnum::Hypervisor, OSType::VM},
    Entry{operatingSystemEnum::Linux, OSType::Linux},
};

}  // namespace

OSType osTypeOf(const SystemRecord& system) {
    return lookUp(osTypes, tryRead(system, &SystemRecord::getOSType), OSType::Unknown);
}

CmpiObjectPath ZOK_OperatingSystem::getPath() const {
    auto path = newPath();
    path.addKey("CreationClassName", getClassName());
    path.addKey("CSCreationClassName", computerSystemClassName);
    path.addKey("CSName", path.getHost());
    // The key gets a value even without a host name, whereas getInstance hands Name over as an
    // optional.
    path.addKey("Name", readOr(record(), &SystemRecord::getHostOSName, "undefined"));
    return path;
}

CmpiInstance ZOK_OperatingSystem::getInstance() const {
    // Type, version and boot time below come from this one copy, so a late boot answer shows
    // either fully or not at all.
    const SystemRecord system = record();
    const auto name = tryRead(system, &SystemRecord::getHostOSName);

    auto instance = newInstance();
    instance.addKeyProperty("CSName");
    instance.addKeyProperty("CreationClassName");
    instance.addOptional("Name", name);
    instance.addOptional("ElementName", name);
    instance.addKeyProperty("CSCreationClassName");
    instance.addProperty("OSType", osTypeOf(system));
    instance.addProperty("EnabledState", EnabledState::Enabled);
    instance.addProperty("RequestedState", RequestedState::Unknown);
    instance.addProperty("Status", "OK");
    instance.addProperty("HealthState", Health::Ok);
    instance.addProperty("PrimaryStatus", primaryStatusOk);
    instance.addProperty("OperationalStatus", uint16Array(OperationalStatus::Ok));
    instance.addProperty("StatusDescriptions", stringArray("Operating System is operating properly"));
    instance.addOptional("Description", tryRead(system, &SystemRecord::getHostOSDescription));
    instance.addOptional("Version", tryRead(system, &SystemRecord::getHostOSVersion));
    instance.addOptional("Caption", tryRead(system, &SystemRecord::getHostOSCaption));
    // Missing until a boot time can be read from the record; a request after setBootInfo may
    // therefore show it where an earlier one did not.
    if (const auto bootTime = tryRead(system, &SystemRecord::getLastBootUpTime)) {
        instance.addProperty("LastBootUpTime", makeCmpiDateTime(*bootTime));
    }
    instance.addOptional("OtherTypeDescription", tryRead(system, &SystemRecord::getOtherTypeDescription));
    instance.addProperty("LocalDateTime", makeCurrentDateTime());
    return instance;
}

void ZOK_OperatingSystem::setBootInfo(const BootInfo& boot) {
    const AutoMutex lock(_recordLock);
    boot.storeIn(_system);
}

SystemRecord ZOK_OperatingSystem::record() const {
    // The copy is made before the lock is released, so the caller can read it without locking.
    const AutoMutex lock(_recordLock);
    return _system;
}

}  // namespace ZOK
