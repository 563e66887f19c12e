// Enclosures, disks and logical drives against their snapshots.
#include <array>
#include <cinttypes>

#include "alerts/ChangeTable.h"

namespace ZOK {
namespace {

using Enclosure = TarnArrayEnclosure;
using Disk = TarnArrayPhysicalDisk;
using Drive = TarnArrayLogicalDisk;

// Reads the paths stored as the record's last ones, so those must be filled in before a row that
// uses this is evaluated. As a template it serves both the enclosure and the disk table.
template <class Record>
std::string lastPaths(const Record& record) {
    return pathsToUserStr(record.getLastAllPhysicalPaths(), noBay);
}

// A row ties a bit of the change mask to a label and to the function that gives the value as text,
// with an optional action to follow. The path row adds the enclosure to a list, the three status
// rows go to the alerter, and the two box rows have no action.
constexpr auto enclosureChanges = std::to_array<ChangeRow<Enclosure>>({
    {enclosureChange::boxNumber, "Box", plain<&Enclosure::getBoxNumber>},
    {enclosureChange::boxIndex, "Box Index", plain<&Enclosure::getEnclosureBoxNumber>},
    {enclosureChange::paths, "Path", lastPaths, addTo<&ChangeLists::pathChangedEnclosures>},
    {enclosureChange::fanStatus, "Fan Status", named<&Enclosure::getFanStatus, Enclosure::FanStatusToStr>,
     alertIfActive<&Alerter::fan>},
    {enclosureChange::powerSupplyStatus, "Power Supply Status",
     named<&Enclosure::getPowerSupplyStatus, Enclosure::PowerSupplyStatusToStr>, alertIfActive<&Alerter::powerSupply>},
    {enclosureChange::tempSensorStatus, "Temp Sensor Status",
     named<&Enclosure::getTempSensorStatus, Enclosure::TempSensorStatusToStr>, alertIfActive<&Alerter::temperature>},
});

// Status and wear changes lead to alerts, while path, configuration and spare changes put the disk
// on a list of its own kind. Box, bay, MNP and remaining blocks have no action here.
constexpr auto diskChanges = std::to_array<ChangeRow<Disk>>({
    {diskChange::box, "Box", plain<&Disk::getBox>},
    {diskChange::bay, "Bay", plain<&Disk::getBay>},
    {diskChange::paths, "Path", lastPaths, addTo<&ChangeLists::pathChangedPhysicalDisks>},
    {diskChange::status, "Status", named<&Disk::getStatus, Disk::diskStatusToStr>,
     alertIfActive<&Alerter::diskStatusChange>},
    {diskChange::ssdWearStatus, "SSD Status", named<&Disk::getSSDWearStatus, Disk::SSDWearStatusToStr>,
     alertIfActive<&Alerter::wearChange>},
    {diskChange::configuration, "Config", plain<&Disk::getConfiguration>,
     addTo<&ChangeLists::configChangedPhysicalDisks>},
    {diskChange::hasMNPData, "Has MNP", plain<&Disk::hasMNPData>},
    {diskChange::remainingBlocks, "Remaining Blocks", plain<&Disk::getRemainingBlocks>},
    {diskChange::activeSpare, "Active Spare", plain<&Disk::getIsActiveSpare>,
     addTo<&ChangeLists::spareStateChangedPhysicalDisks>},
});

// Only a status change has an action. A new size, label or tolerance is described but raises no
// alert from this table.
constexpr auto driveChanges = std::to_array<ChangeRow<Drive>>({
    {logicalDiskChange::totalBlocks, "Total Blocks", plain<&Drive::getTotalBlocks>},
    {logicalDiskChange::driveLabel, "Drive Label", plain<&Drive::getDriveLabel>},
    {logicalDiskChange::tolerance, "Tolerance", named<&Drive::getTolerance, Drive::toleranceToStr>},
    {logicalDiskChange::status, "Status", named<&Drive::getStatus, Drive::statusToStr>,
     alertIfActive<&Alerter::volumeStatusChange>},
});

/// Such as "TA P123 Added Enclosure: E1". Two of the enclosures' lines have a blank before the colon.
void logRecord(const Detection& run, const char* what, const auto& record) {
    run.log.info("TA %s %s: %s", run.serialNumber.c_str(), what, record.getSerialNumber().c_str());
}

// An empty list writes no line, so a quiet pass leaves no trace of additions or removals.
void logRecords(const Detection& run, const char* what, const auto& records) {
    for (const auto& record : records) {
        logRecord(run, what, record);
    }
}

// Called twice for a drive in one pass, with "start" and "end", so that the log shows whether the
// number of member disks moved while changes were followed.
void logMemberCount(const Detection& run, int index, const char* when, const Drive& drive) {
    run.log.info("TA %s Logical Disk %d last physicals %s: %zu", run.serialNumber.c_str(), index, when,
                 drive.getLastAllPhysicalDisks().size());
}

/// Follows what has changed about a record that was there before.
template <class Record>
void examine(const Detection& run, const char* heading, const char* subject, const auto& table,
             const RecordList<Record>& old, const Record& current) {
    // Holds no valid position until compare has found the matching old record and written its
    // index here.
    int oldIndex = -1;
    const ChangeMask mask = current.compare(old, oldIndex);
    // An unpaired record has no counterpart in the old list, so it must not reach old[oldIndex]
    // below. A mask of 0 means that nothing differs, and then not even the heading is logged.
    if (mask != 0 && !isChangeBitSet(mask, recordUnpaired)) {
        logRecord(run, heading, current);
        followChanges(run, subject, table, mask, old[oldIndex], current);
    }
}

// Compares the enclosures with the stored snapshot, then makes the current list the new snapshot.
// The order matters: old is taken first, and the snapshot is replaced only after the last
// comparison.
void detectEnclosureChanges(const Detection& run) {
    ChangeLists& lists = run.lists;
    const EnclosureList old = run.controller.getLastAllEnclosures();
    // The last paths are put into the records before any comparison, because the path row prints
    // them and the same records become the next snapshot.
    lists.currentEnclosures = withLastPaths(run.controller.getAllEnclosures());
    lists.newEnclosures = findNewTAEnclosures(old, lists.currentEnclosures);
    lists.removedEnclosures = findRemovedTAEnclosures(old, lists.currentEnclosures);
    logRecords(run, "Removed Enclosure ", lists.removedEnclosures);
    logRecords(run, "Added Enclosure", lists.newEnclosures);

    // This loop also meets the newly added enclosures. The unpaired test in examine is what keeps
    // them from being treated as changed.
    for (const Enclosure& enclosure : lists.currentEnclosures) {
        examine(run, "Changed Enclosure ", "TA Enclosure", enclosureChanges, old, enclosure);
    }
    run.controller.setLastAllEnclosures(lists.currentEnclosures);
    run.log.info("after enclosure check");
}

// Takes the same steps as the enclosure check. It has to run before the logical drive check, which
// uses the list of current physical disks that is filled here.
void detectDiskChanges(const Detection& run) {
    ChangeLists& lists = run.lists;
    const PhysicalDiskList old = run.controller.getLastAllPhysicalDisks();
    lists.currentPhysicalDisks = withLastPaths(run.controller.getAllPhysicalDisks());
    lists.newPhysicalDisks = findNewTAPhysicalDisks(old, lists.currentPhysicalDisks);
    lists.removedPhysicalDisks = findRemovedTAPhysicalDisks(old, lists.currentPhysicalDisks);
    logRecords(run, "Removed Physical Disk", lists.removedPhysicalDisks);
    logRecords(run, "Added Physical Disk", lists.newPhysicalDisks);

    for (const Disk& disk : lists.currentPhysicalDisks) {
        examine(run, "Changed Physical Disk", "TA Physical Disk", diskChanges, old, disk);
    }
    // Replacing the snapshot any earlier would not disturb old, which is a local value, but the
    // alerter and the lists are served first.
    run.controller.setLastAllPhysicalDisks(lists.currentPhysicalDisks);
    run.log.info("after physical disk check");
}

void detectLogicalDriveChanges(const Detection& run) {
    ChangeLists& lists = run.lists;
    const LogicalDiskList old = lastLogicalDisksOf(run.controller);
    // Member disks are worked out from the physical disks found in this same pass, not from the
    // previous snapshot.
    lists.currentLogicalDisks = withLastMembers(run.controller.getAllLogicalDisks(), lists.currentPhysicalDisks);
    lists.newLogicalDisks = findNewTALogicalDisks(old, lists.currentLogicalDisks);
    lists.removedLogicalDisks = findRemovedTALogicalDisks(old, lists.currentLogicalDisks);
    logRecords(run, "Removed Logical Disk", lists.removedLogicalDisks);
    logRecords(run, "Added Logical Disk", lists.newLogicalDisks);

    // The index is the position in the current list, counted from 0, and serves the log alone. It
    // can differ from the drive's place in the old list.
    for (int index = 0; const Drive& drive : lists.currentLogicalDisks) {
        logMemberCount(run, index++, "start", drive);
        examine(run, "Changed Logical Disk", "TA Logical Disk", driveChanges, old, drive);
    }
    run.controller.setLastLogicalDisks(lists.currentLogicalDisks);
}

}  // namespace

void detectDiskVectorChanges(const Detection& run) {
    const std::uint32_t count = run.controller.getDiskVectorCount();
    const std::uint32_t consumed = run.controller.getConsumedDiskVectorCount();
    // With an unchanged count no comparison is made. The current lists are still filled from the
    // snapshots, so a caller can use them either way, while the lists of new, removed and changed
    // records are left untouched.
    if (count == consumed) {
        run.lists.currentEnclosures = run.controller.getLastAllEnclosures();
        run.lists.currentPhysicalDisks = run.controller.getLastAllPhysicalDisks();
        run.lists.currentLogicalDisks = lastLogicalDisksOf(run.controller);
        return;
    }
    run.log.info("Disk vector count changed: Old: %" PRIu32 " New: %" PRIu32, consumed, count);

    detectEnclosureChanges(run);
    detectDiskChanges(run);
    detectLogicalDriveChanges(run);
    // Stores the count read at the top and does not read it again. With count 7 and consumed 5,
    // this stores 7; if the controller has moved on to 8 meanwhile, the next call compares 8 with
    // 7 and looks again.
    run.controller.setConsumedDiskVectorCount(count);
    for (int index = 0; const Drive& drive : run.lists.currentLogicalDisks) {
        logMemberCount(run, index++, "end", drive);
    }
}

}  // namespace ZOK
