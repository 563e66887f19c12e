// What is wrong already when monitoring starts.
#include "alerts/Detection.h"
#include "alerts/ElementPaths.h"
#include "common/Read.h"

namespace ZOK {
namespace {

using Data = TarnArrayControllerData;

// The path is logged even when indications are inactive. Cache, battery and encryption are looked
// at only if the controller's operational status is neither Ok nor Unavailable.
void reportController(const Detection& run, const Data& data) {
    run.log.info("ControllerPath: %s", makeArrayControllerPath(data, run.controllerNumber).str().c_str());
    const auto status = readOr(data, &Data::getControllerOperationalStatus);
    if (!run.indicationsActive || status == ControllerOperationalStatus::Ok ||
        status == ControllerOperationalStatus::Unavailable) {
        return;
    }
    run.log.info("send controller %s operational status not OK", run.serialNumber.c_str());
    run.alerter.board(data);
    if (readOr(data, &Data::getCacheStatus) != CacheStatus::Ok) {
        run.alerter.cache(data);
    }
    if (readOr(data, &Data::getBatteryStatus) != BatteryStatus::Ok) {
        run.alerter.battery(data);
    }
    // Needs no test of the outcome here, since only a failed self-test has an event. Key memory
    // has one for Ok as well, hence the check that follows.
    run.alerter.encryptionSelfTest(data);
    if (readOr(data, &Data::getEncryptionCSPNvramStatus) != EncryptionCheck::Ok) {
        run.alerter.keyMemory(data);
    }
}

void reportEnclosure(const Detection& run, int index, const TarnArrayEnclosure& enclosure) {
    // Spares the work of building the path when it would not be logged.
    if (Logger::infoEnabled()) {
        run.log.info("Enclosure %d path: %s", index,
                     makeStorageEnclosurePath(run.controllerNumber, enclosure).str().c_str());
    }
    // The overall status decides first: if it is Ok, the fan, power supply and sensor are not
    // examined one by one.
    const EnclosureStatus status = enclosure.getOverallStatus();
    if (!run.indicationsActive || status == EnclosureStatus::Ok) {
        return;
    }
    run.log.info("send TA Enclosure %d Status bad indication %s (%d)", index,
                 TarnArrayEnclosure::OverallStatusToStr(status), static_cast<int>(status));
    if (enclosure.getFanStatus() != FanStatus::Ok) {
        run.alerter.fan(enclosure);
    }
    // Stricter than the tests beside it: a supply that is merely not redundant raises no alert at
    // the start, though a change to that status has an event.
    if (enclosure.getPowerSupplyStatus() == PowerSupplyStatus::Failed) {
        run.alerter.powerSupply(enclosure);
    }
    if (enclosure.getTempSensorStatus() != TempSensorStatus::Ok) {
        run.alerter.temperature(enclosure);
    }
}

void reportLogicalDrive(const Detection& run, const Data& data, int index, const TarnArrayLogicalDisk& drive) {
    if (Logger::infoEnabled()) {
        run.log.info("Logical disk %d path: %s", index,
                     makeStorageVolumePath(data, run.controllerNumber, drive).str().c_str());
    }
    const LogicalDriveStatus status = drive.getStatus();
    if (run.indicationsActive && status != LogicalDriveStatus::Ok) {
        run.log.info("send TA Logical %s Disk Status bad indication %s (%d)", drive.getSerialNumber().c_str(),
                     TarnArrayLogicalDisk::statusToStr(status), static_cast<int>(status));
        // The start has its own alerter call, since there is no earlier status to compare with.
        run.alerter.volumeStatusAtStart(drive);
    }
}

void reportDisk(const Detection& run, const Data& data, int index, const TarnArrayPhysicalDisk& disk) {
    if (Logger::infoEnabled()) {
        run.log.info("Physical disk %d path: %s", index,
                     makeDiskDrivePath(data, run.controllerNumber, disk).str().c_str());
    }
    // The path above is wanted in the log regardless, so this test comes after it.
    if (!run.indicationsActive) {
        return;
    }
    if (const DiskStatus status = disk.getStatus(); status != DiskStatus::Ok) {
        run.log.info("TA Physical Disk %s Status not OK: %s (%d)", disk.getSerialNumber().c_str(),
                     TarnArrayPhysicalDisk::diskStatusToStr(status), static_cast<int>(status));
        run.alerter.diskStatusAtStart(disk);
    }
    // Checked apart from the disk status, so one disk can raise two alerts. Without the gas gauge
    // test, a disk that cannot measure wear and reports Unknown would count as not OK.
    if (const SSDWearStatus wear = disk.getSSDWearStatus(); wear != SSDWearStatus::Ok && disk.getSupportsGasGauge()) {
        run.log.info("TA Physical Disk %s SSD Wearout Status not OK: %s (%d)", disk.getSerialNumber().c_str(),
                     TarnArrayPhysicalDisk::SSDWearStatusToStr(wear), static_cast<int>(wear));
        run.alerter.wearAtStart(disk);
    }
}

}  // namespace

// Works through the controller, enclosures, logical drives and physical disks in that order. All
// of them come from one snapshot taken at the top, so the whole report describes the same reading
// of the array. The indexes count from 0 and appear only in the log.
void reportFirstStatus(const Detection& run) {
    const Snapshot snapshot = Snapshot::of(run.controller);
    reportController(run, snapshot.data);

    run.log.info("before enclosure check");
    for (int index = 0; const auto& enclosure : snapshot.enclosures) {
        reportEnclosure(run, index++, enclosure);
    }
    run.log.info("before logical disk check");
    for (int index = 0; const auto& drive : snapshot.logicalDisks) {
        reportLogicalDrive(run, snapshot.data, index++, drive);
    }
    run.log.info("before physical disk check");
    for (int index = 0; const auto& disk : snapshot.physicalDisks) {
        reportDisk(run, snapshot.data, index++, disk);
    }
}

}  // namespace ZOK
