/*
 * Builds the instances that describe the server and keeps what was learnt about its start-up.
 * `ensureInstances` starts the build when the collection is empty: it asks the hypervisor, reads
 * the system record, notes the shutdown cause and POST errors, and creates the instances, system
 * firmware last. Associations are created after the instances they link, since they need their
 * pointers or paths. `askHypervisorAgain` fills in boot data that was not to be had at first.
 * These two and `startUpReport` take `_buildLock`; the other methods work under it without
 * locking.
 */
#include "core/ServerModel.h"

#include <new>
#include <utility>

#include "core/BaseServerConstants.h"
#include "model/CPLDFirmware.h"
#include "model/Chassis.h"
#include "model/OperatingSystem.h"
#include "model/Products.h"
#include "model/SoftwareIdentity.h"
#include "model/SystemFirmware.h"
#include "zokbase/AutoMutex.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {

// Puts the logger and the namespace in front of the instance's own arguments. The returned pointer
// serves to link further instances; callers do not free it.
template <class T>
const T* ServerModel::add(const auto&... arguments) {
    return _instances.create<T>(_log, baseServerNamespace, arguments...);
}

// Only running out of memory is translated into a CmpiStatus; other exceptions pass through
// unchanged.
void ServerModel::failIfOutOfMemory(const char* text, const auto& step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
        _log.error("%s", text);
        throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, text);
    }
}

const CmpiManagedInstanceCollection& ServerModel::ensureInstances(const CmpiContext& context) {
    const AutoMutex lock(_buildLock);
    if (_instances.size() == 0) {
        _cmpiManagedInstanceFactory(context);
    }
    // The reference is used after the lock is released. While nothing is built, callers therefore
    // get a separate empty collection, not the one that a later request may be filling.
    return _instances.size() == 0 ? _noInstances : _instances;
}

void ServerModel::askHypervisorAgain(const CmpiContext& context) {
    const AutoMutex lock(_buildLock);
    // The hypervisor is asked only if the last attempt failed, so once it has answered, a pass
    // costs no more than the lock and this test.
    if (!_hypervisorUnanswered || !askHypervisor(context)) {
        return;
    }
    // The existing instances are updated in place, because a collection that is not empty is not
    // built again.
    for (auto* system : _instances.instancesOf<ZOK_ComputerSystem>()) {
        system->setBootInfo(_startUp.boot);
    }
    for (auto* os : _instances.instancesOf<ZOK_OperatingSystem>()) {
        os->setBootInfo(_startUp.boot);
    }
}

StartUpReport ServerModel::startUpReport() const {
    const AutoMutex lock(_buildLock);
    // Returns a copy made under the lock, so the caller can go on using it while the model
    // changes.
    return _startUp;
}

void ServerModel::_cmpiManagedInstanceFactory(const CmpiContext& context) {
    _log.info("_cmpiManagedInstanceFactory");
    // A caption kept from an earlier attempt spares another question when the build has to be
    // repeated.
    if (_startUp.boot.hostOSCaption.empty()) {
        askHypervisor(context);
    }
    if (const auto record = readSystem()) {
        failIfOutOfMemory("_cmpiManagedInstanceFactory failed to create objects!", [&] {
            noteStartUp(*record);
            addServer(*record);
        });
    }
    // Stands outside the `if`, so the firmware is added even when the system record could not be
    // read.
    failIfOutOfMemory("_cmpiManagedInstanceFactory failed to create firmware objects!", [&] { addSystemFirmware(); });
}

bool ServerModel::askHypervisor(const CmpiContext& context) {
    try {
        // If the call throws, the assignment does not happen and the earlier boot data stays.
        _startUp.boot = getHypervisorBootInfo(_log, context);
        _hypervisorUnanswered = false;
    } catch (const CmpiStatus& failure) {
        _hypervisorUnanswered = true;
        // `exchange` returns the old flag, so the first failure is logged and later ones stay
        // silent.
        if (!std::exchange(_hypervisorFailureLogged, true)) {
            _log.info("the hypervisor's images cannot be read yet, so each pass asks again: %s", failure.str().c_str());
        }
    }
    return !_hypervisorUnanswered;
}

std::optional<SystemRecord> ServerModel::readSystem() {
    SystemRecord record(_log);
    // The boot data goes into the record first, so instances built from it have the caption and
    // boot time from the start.
    _startUp.boot.storeIn(record);

    // Kept in a member because the computer system instance receives a raw pointer to it and
    // `addBlades` reads through it later.
    _computerSystemKDA = computerSystemKDAFactory(_log);
    if (!_computerSystemKDA) {
        _log.error("failed to create _computerSystemKDA from factory!");
        return std::nullopt;
    }
    if (_computerSystemKDA->getFirstData(/*cached=*/false, record) != 0) {
        _log.error("failed to _computerSystemKDA::getFirstData()");
        return std::nullopt;
    }
    return record;
}

void ServerModel::noteStartUp(const SystemRecord& record) {
    _startUp.shutdownCause = readOr(record, &SystemRecord::getShutdownCause, shutdownCauseEnum::None);
    // `postErrors` stays unset without a reported error, and the start-up details of the
    // indication depend on that.
    if (readOr(record, &SystemRecord::getPostErrOccurred, false)) {
        _log.info("Getting post error information");
        _startUp.postErrors = {.codes = readOr(record, &SystemRecord::getPostErrorCodes),
                               .messages = readOr(record, &SystemRecord::getPostErrorMessages)};
    }
}

void ServerModel::addServer(const SystemRecord& record) {
    const auto* system = add<ZOK_ComputerSystem>(record, _computerSystemKDA.get());
    addOperatingSystem(record, system);
    if (isIronKite(record)) {
        addBlades(record, system);
    } else {
        // A server without blades still gets one chassis, made with a blade record that was never
        // filled.
        addChassis(BladeRecord(_log), record, system);
    }
    addSoftwareIdentity(record, system);
    addCPLDFirmware(record, system);
}

void ServerModel::addOperatingSystem(const SystemRecord& record, const ZOK_ComputerSystem* system) {
    const auto* os = add<ZOK_OperatingSystem>(record);
    add<ZOK_RunningOS>(os, system);
    add<ZOK_InstalledOS>(os, system);
}

// Creates one aggregate product and, for each blade, a chassis and a product with their links. Two
// blades give two chassis, two products and six associations: each chassis to the system and to
// its product, and each product to the aggregate.
void ServerModel::addBlades(const SystemRecord& record, const ZOK_ComputerSystem* system) {
    const auto* aggregate = add<ZOK_AggregateProduct>(record);
    BladeRecord blade(_log);
    int status = _computerSystemKDA->getFirstBladeData(/*cached=*/false, blade);
    _log.info("_computerSystemKDA->getFirstBladeData status %d (success %d)", status, 0);
    // Any status other than 0 ends the loop, whether the blades have run out or a read failed. The
    // same record is refilled for each blade.
    for (; status == 0; status = _computerSystemKDA->getNextBladeData(blade)) {
        const auto* chassis = addChassis(blade, record, system);
        const auto* product = add<ZOK_ServerProduct>(blade);
        add<ZOK_ServerProductPhysicalComponent>(chassis->getPath(), product->getPath());
        add<ZOK_ProductParentChild>(product->getPath(), aggregate->getPath());
    }
}

const ZOK_ComputerSystemChassis* ServerModel::addChassis(const BladeRecord& blade, const SystemRecord& record,
                                                         const ZOK_ComputerSystem* system) {
    const auto* chassis = add<ZOK_ComputerSystemChassis>(blade, record);
    add<ZOK_ComputerSystemPackage>(chassis, system, record);
    return chassis;
}

void ServerModel::addSoftwareIdentity(const SystemRecord& record, const ZOK_ComputerSystem* system) {
    const auto* software = add<ZOK_ZOKSoftwareIdentity>(record);
    add<ZOK_ZOKInstalledSoftwareIdentity>(software, system);
}

void ServerModel::addCPLDFirmware(const SystemRecord& record, const ZOK_ComputerSystem* system) {
    std::vector<std::string> versions;
    bool kxChassisCPLD = false;
    record.getCPLDFirmwareVersion(versions, kxChassisCPLD);
    // The status of the first read is not looked at, only whether versions arrived. If the second
    // read succeeds but is empty too, the loop below simply adds nothing.
    if (versions.empty() && record.getCPLDFirmwareVersion(versions, kxChassisCPLD) != 0) {
        return;  // an empty answer earns one more try
    }
    const std::string productName = readOr(record, &SystemRecord::getSystemProductName);
    int index = 0;
    for (const std::string& version : versions) {
        // CPLD versions are numbered from 0, while the system firmware below counts from 1.
        const auto* firmware = add<ZOK_CPLDFirmware>(version, index++, kxChassisCPLD, productName);
        add<ZOK_CPLDElementFirmwareIdentity>(system, firmware);
        add<ZOK_CPLDInstalledFirmwareIdentity>(firmware, system);
    }
}

void ServerModel::addSystemFirmware() {
    const auto access = sfwKDAFactory(_log);
    if (!access) {
        _log.error("failed to create System Firmware KDA from factory!");
        return;
    }
    // The path comes from ZOKUtil rather than from an instance, so this step does not depend on
    // the computer system having been built.
    const CmpiObjectPath system = ZOKUtil::getComputerSystemPath();
    FirmwareRecord record(_log);
    int number = 1;
    for (int status = access->getFirstData(record); status == 0; status = access->getNextData(record)) {
        // Only the path is kept, as both associations take paths here, the system's before the
        // firmware's.
        const CmpiObjectPath firmware = add<ZOK_SystemFirmware>(record, number++)->getPath();
        add<ZOK_SystemElementFirmwareIdentity>(record, system, firmware);
        add<ZOK_SystemInstalledFirmwareIdentity>(system, firmware);
    }
}

}  // namespace ZOK
