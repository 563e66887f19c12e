#include "RecordIndex.h"
#include "zokarray/TarnArrayControllerData.h"

namespace ZOK {
namespace {

constexpr ChangeMask bitIf(bool changed, ChangeMask bit) {
    return changed ? bit : 0;
}

template <class T>
int closestNamesake(const T& record, const RecordList<T>& old) {
    const int position = old.index().findHint(hintOf(record));
    return position >= 0 ? position : old.index().findIdentity(identityOf(record));
}

}  // namespace

ChangeMask TarnArrayControllerData::compare(const TarnArrayControllerData& last) const {
    const readings::Controller& is = now();
    const readings::Controller& was = last.now();
    return bitIf(is.serialNumber != was.serialNumber, controllerChange::unexpected) |
           bitIf(is.operationalStatus != was.operationalStatus, controllerChange::operationalStatus) |
           bitIf(is.firmwareVersion != was.firmwareVersion, controllerChange::firmwareVersion) |
           bitIf(is.manufacturer != was.manufacturer, controllerChange::manufacturer) |
           bitIf(is.model != was.model, controllerChange::model) |
           bitIf(is.cache.batteryStatus != was.cache.batteryStatus, controllerChange::batteryStatus) |
           bitIf(is.cache.boardPresent != was.cache.boardPresent, controllerChange::cacheBoardPresent) |
           bitIf(is.cache.hasBattery != was.cache.hasBattery, controllerChange::cacheHasBattery) |
           bitIf(is.cache.state != was.cache.state, controllerChange::cacheState) |
           bitIf(is.cache.parityReadErrors != was.cache.parityReadErrors, controllerChange::cacheParityReadErrors) |
           bitIf(is.cache.parityWriteErrors != was.cache.parityWriteErrors, controllerChange::cacheParityWriteErrors) |
           bitIf(is.cache.status != was.cache.status, controllerChange::cacheStatus) |
           bitIf(is.rebuildPriority != was.rebuildPriority, controllerChange::rebuildPriority) |
           bitIf(is.expandPriority != was.expandPriority, controllerChange::expandPriority) |
           bitIf(is.sasPorts != was.sasPorts, controllerChange::sasPorts) |
           bitIf(is.scsiBuses != was.scsiBuses, controllerChange::scsiBuses) |
           bitIf(is.encryption.selfTest != was.encryption.selfTest, controllerChange::encryptionSelfTest) |
           bitIf(is.encryption.cspNvram != was.encryption.cspNvram, controllerChange::encryptionCSPNvram);
}

ChangeMask TarnArrayEnclosure::compare(const EnclosureList& old, int& oldIndex) const {
    oldIndex = old.index().findIdentity(identityOf(*this));
    if (oldIndex < 0 && !getSerialNumber().empty()) {
        oldIndex = old.index().findHint(hintOf(*this));
    }
    if (oldIndex < 0) {
        return recordUnpaired;
    }
    const readings::Enclosure& is = now();
    const readings::Enclosure& was = old[oldIndex].now();
    return bitIf(is.fan != was.fan, enclosureChange::fanStatus) |
           bitIf(is.powerSupply != was.powerSupply, enclosureChange::powerSupplyStatus) |
           bitIf(is.temperature != was.temperature, enclosureChange::tempSensorStatus) |
           bitIf(is.boxOnPort != was.boxOnPort, enclosureChange::boxNumber) |
           bitIf(is.box != was.box, enclosureChange::boxIndex) | bitIf(is.paths != was.paths, enclosureChange::paths);
}

ChangeMask TarnArrayPhysicalDisk::compare(const PhysicalDiskList& old, int& oldIndex) const {
    oldIndex = closestNamesake(*this, old);
    if (oldIndex < 0) {
        return recordUnpaired;
    }
    const readings::Disk& is = now();
    const readings::Disk& was = old[oldIndex].now();
    return bitIf(is.boxOnPort != was.boxOnPort, diskChange::box) | bitIf(is.bay != was.bay, diskChange::bay) |
           bitIf(is.status != was.status, diskChange::status) |
           bitIf(is.configuration != was.configuration, diskChange::configuration) |
           bitIf(is.statistics.has_value() != was.statistics.has_value(), diskChange::hasMNPData) |
           bitIf(is.remainingBlocks != was.remainingBlocks, diskChange::remainingBlocks) |
           bitIf(is.activeSpare != was.activeSpare, diskChange::activeSpare) |
           bitIf(is.paths != was.paths, diskChange::paths) |
           bitIf(is.wear.status != was.wear.status, diskChange::ssdWearStatus);
}

ChangeMask TarnArrayLogicalDisk::compare(const LogicalDiskList& old, int& oldIndex) const {
    oldIndex = closestNamesake(*this, old);
    if (oldIndex < 0) {
        return recordUnpaired;
    }
    const readings::LogicalDrive& is = now();
    const readings::LogicalDrive& was = old[oldIndex].now();
    return bitIf(is.blocks != was.blocks, logicalDiskChange::totalBlocks) |
           bitIf(is.label != was.label, logicalDiskChange::driveLabel) |
           bitIf(is.tolerance != was.tolerance, logicalDiskChange::tolerance) |
           bitIf(is.status != was.status, logicalDiskChange::status);
}

}  // namespace ZOK
