/*
 * Builds the instances that stand for a controller's hardware, and the associations between them.
 * Each record first yields its main instance, and the pointers returned by the pending changes
 * then serve as the ends of the associations. ControllerModel carries the state from one pass to
 * the next: enclosures leave their drive cages there for the disk packages, and disks leave their
 * extents, sorted by role, for the logical drives. Run in another order, the passes would raise no
 * error, but they would miss the ties to whatever was not yet noted.
 */
#include "core/FamilyBuilder.h"

#include "core/MatchPredicates.h"
#include "model/disk/DiskTexts.h"

namespace ZOK {

void DisksByRole::add(const TarnArrayPhysicalDisk& disk, const ZOK_TAStorageExtent* extent) {
    if (disk.getConfiguration() == DiskConfiguration::Spare) {
        spares.push_back({disk, extent});
    } else if (disk.getConfiguration() == DiskConfiguration::Data) {
        dataDisks.push_back({disk, extent});
    }
}

// Enclosures

void FamilyBuilder::_createAllEnclosureInstances(const EnclosureList& enclosures) {
    _log.info("_createAllEnclosureInstances");
    for (const auto& enclosure : enclosures) {
        _createEnclosureFamily(enclosure);
    }
    _log.info("driveCagePaths size %d:", countOf(_model.driveCages));
}

void FamilyBuilder::_createEnclosureFamily(const TarnArrayEnclosure& record) {
    const auto* enclosure = _addFor<ZOK_TAStorageEnclosure>(record);
    // An association takes pointers to its two ends, so the instances are made before it, here and
    // in the other families.
    _pending.add<ZOK_TAPhysicalPackageStorageEnclosure>(_model.package, enclosure);
    _pending.add<ZOK_TAStorageEnclosureEnclosureLocation>(enclosure, _addFor<ZOK_TAStorageEnclosureLocation>(record));

    const auto* processor = _addFor<ZOK_TAStorageEnclosureProcessor>(record);
    _pending.add<ZOK_TAStorageEnclosureStorageEnclosureProcessor>(enclosure, processor);
    _pending.add<ZOK_TAArraySystemStorageEnclosureProcessor>(_model.system, processor);
    // An enclosure that reports no firmware version gets neither a firmware instance nor its
    // association.
    if (!record.getFWVersion().empty()) {
        _pending.add<ZOK_TAStorageEnclosureProcessorEnclosureFirmware>(processor,
                                                                       _addFor<ZOK_TAEnclosureFirmware>(record));
    }

    const auto* cage = _addFor<ZOK_TADriveCage>(record);
    // Noted for _createDiskPackage, which looks through all cages of the model. The list may
    // already hold cages from before, so a new disk can also be tied to an old enclosure.
    _model.driveCages.push_back(cage);
    _pending.add<ZOK_TADriveCageDriveCageLocation>(cage, _addFor<ZOK_TADriveCageLocation>(record));
    _pending.add<ZOK_TAStorageEnclosureDriveCage>(enclosure, cage);
}

// Physical disks

void FamilyBuilder::_createAllPhysicalDiskInstances(const PhysicalDiskList& disks) {
    _log.info("_createAllPhysicalDiskInstances");
    _log.info("managedInstances size %d:", _pending.size());
    _logNonSpareCount();
    _logSpareCount();
    for (const auto& disk : disks) {
        _createDiskFamily(disk);
    }
    _log.info("exiting _createAllPhysicalDiskInstances");
    _logNonSpareCount();
    _logSpareCount();
}

void FamilyBuilder::_createDiskFamily(const TarnArrayPhysicalDisk& disk) {
    const auto* drive = _addFor<ZOK_TADiskDrive>(disk);
    _pending.add<ZOK_TAArraySystemDiskDrive>(_model.system, drive);

    const auto* extent = _addFor<ZOK_TAStorageExtent>(disk);
    _pending.add<ZOK_TAArraySystemStorageExtent>(_model.system, extent);
    _pending.add<ZOK_TADiskDriveStorageExtent>(drive, extent);

    _createTargets(disk, drive, extent);
    // Just the extents of data disks are tied to the pools. A spare gets its ties later, from the
    // logical drives that use it.
    if (disk.getConfiguration() == DiskConfiguration::Data) {
        for (const auto* pool : _model.pools) {
            _pending.link<ZOK_TAStoragePoolStorageExtent>(pool, extent);
        }
    }
    // From here on _linkDataDisks and _linkSpares can find the disk. The model keeps the pointer
    // to the extent, so the extent has to exist by now.
    _model.disks.add(disk, extent);

    // Without a serial number the disk gets no firmware instances at all, those of the carrier
    // included.
    if (!disk.getSerialNumber().empty()) {
        _createDiskFirmware(disk, drive);
    }
    _createDiskPackage(disk, drive);
    if (disk.hasMNPData()) {
        _pending.add<ZOK_TADiskDriveMediaAccessStatData>(drive, _addFor<ZOK_TAMediaAccessStatData>(disk));
    }
}

const ZOK_TATSASSCSIProtocolEndpoint* FamilyBuilder::createTarget(const TarnArrayPhysicalDisk& disk,
                                                                  const TarnArrayPhysicalPath& path, int pathIndex) {
    // The port and the endpoint are made from the same disk, path and index, so that both describe
    // one path. The caller ties the endpoint to the drive and to initiators, since that differs
    // between a new disk and a new path.
    const auto* port = _pending.add<ZOK_TATSASPort>(_model.number, disk, path, pathIndex, _model.controller);
    _pending.add<ZOK_TAArraySystemTSASPort>(_model.system, port);

    const auto* endpoint =
        _pending.add<ZOK_TATSASSCSIProtocolEndpoint>(_model.number, disk, path, pathIndex, _model.controller);
    _pending.add<ZOK_TAArraySystemTSASSCSIProtocolEndpoint>(_model.system, endpoint);
    _pending.add<ZOK_TATSASPortTSASSCSIProtocolEndpoint>(port, endpoint);
    return endpoint;
}

void FamilyBuilder::_createTargets(const TarnArrayPhysicalDisk& disk, const ZOK_TADiskDrive* drive,
                                   const ZOK_TAStorageExtent* extent) {
    // Paths are numbered from 0 in the order of the list: a disk with two paths gets the indexes 0
    // and 1.
    int pathIndex = 0;
    for (const auto& path : disk.getLastAllPhysicalPaths()) {
        const auto* target = createTarget(disk, path, pathIndex++);
        _pending.add<ZOK_TADiskDriveTSASSCSIProtocolEndpoint>(drive, target);
        for (const auto* initiator : _model.initiatorEndpoints) {
            // One logical unit path is made for each matching initiator, so a target that matches
            // two of them gets two, and one that matches none gets just its tie to the drive.
            if (targetEndpointMatchesInitiatorEndpoint(*target, *initiator)) {
                _pending.add<ZOK_TASCSIInitiatorTargetLogicalUnitPath>(initiator, target, extent);
            }
        }
    }
}

void FamilyBuilder::_createDiskFirmware(const TarnArrayPhysicalDisk& disk, const ZOK_TADiskDrive* drive) {
    _pending.add<ZOK_TADiskDriveDiskDriveFirmware>(drive, _addFor<ZOK_TADiskDriveFirmware>(disk));
    // The application and boot loader firmware of the carrier are modelled only when the carrier
    // is authenticated; the firmware of the drive itself has been added by now.
    if (disk.getTarnCarrierAuthStatus() != CarrierAuthStatus::Authenticated) {
        return;
    }
    const auto* application = _addFor<ZOK_TATarnDriveCarrierAppFirmware>(disk);
    // Each carrier firmware is tied twice, to the drive it belongs to and to the system on which
    // it is installed.
    _pending.add<ZOK_TATarnDrvCarrierAppElementFirmwareIdentity>(drive, application);
    _pending.add<ZOK_TATarnDrvCarrierAppInstalledFirmwareIdentity>(_model.system, application);

    const auto* bootLoader = _addFor<ZOK_TATarnDriveCarrierBootldrFirmware>(disk);
    _pending.add<ZOK_TATarnDrvCarrierBootldrElementFirmwareIdentity>(drive, bootLoader);
    _pending.add<ZOK_TATarnDrvCarrierBootldrInstalledFirmwareIdentity>(_model.system, bootLoader);
}

void FamilyBuilder::_createDiskPackage(const TarnArrayPhysicalDisk& disk, const ZOK_TADiskDrive* drive) {
    const auto* package = _addFor<ZOK_TADiskPhysicalPackage>(disk);
    for (const auto* cage : _model.driveCages) {
        if (driveCageMatchesPackage(*cage, *package)) {
            _pending.add<ZOK_TADriveCageDiskPhysicalPackage>(cage, package);
        }
    }
    _pending.add<ZOK_TADiskPhysicalPackageDiskDrive>(package, drive);
    _pending.add<ZOK_TADiskPhysicalPackageDiskDriveLocation>(package, _addFor<ZOK_TADiskDriveLocation>(disk));
}

// Logical drives

void FamilyBuilder::_createAllLogicalDiskInstances(const LogicalDiskList& drives) {
    _log.info("_createAllLogicalDiskInstances");
    _log.info("managedInstances size %d:", _pending.size());
    _logSpareCount();
    _logNonSpareCount();
    // The index i serves the log and the choice of the drive; the instances are made from the
    // drive's record.
    for (int i = 0; i < countOf(drives); ++i) {
        const int memberCount = countOf(drives[i].getLastAllPhysicalDisks());
        _log.info("previous physical disks for logical in create %d size %d:", i, memberCount);
        const auto* volume = _createVolume(drives[i]);
        _log.info("num physical disks %d for logical %d:", memberCount, i);
        // The data disks are linked first, since their result tells _linkSpares which extents the
        // spares may stand in for.
        _linkSpares(drives[i], i, _linkDataDisks(drives[i], volume));
    }
    _log.info("managedInstances size %d:", _pending.size());
    _logSpareCount();
    _logNonSpareCount();
    _log.info("return _createAllLogicalDiskInstances");
}

const ZOK_TAStorageVolume* FamilyBuilder::_createVolume(const TarnArrayLogicalDisk& drive) {
    const auto* volume = _addFor<ZOK_TAStorageVolume>(drive);
    _pending.add<ZOK_TAArraySystemStorageVolume>(_model.system, volume);
    _pending.add<ZOK_TASCSIProtocolControllerStorageVolume>(_model.protocolController, volume,
                                                            drive.getLogicalVolumeNumber());
    _pending.add<ZOK_TAStorageVolumeStorageSetting>(volume, _addFor<ZOK_TAStorageSetting>(drive));
    // The volume is tied to every pool of the model, with no test of which pool it draws on.
    for (const auto* pool : _model.pools) {
        _pending.add<ZOK_TAStoragePoolStorageVolume>(pool, volume, _model.controller);
    }
    return volume;
}

std::vector<DiskPath> FamilyBuilder::_linkDataDisks(const TarnArrayLogicalDisk& drive,
                                                    const ZOK_TAStorageVolume* volume) {
    const PhysicalDiskList& members = drive.getLastAllPhysicalDisks();
    std::vector<DiskPath> dataDisks;
    for (int i = 0; i < countOf(_model.disks.dataDisks); ++i) {
        const auto& [disk, extent] = _model.disks.dataDisks[i];
        // Both lists describe the same disks in separate records, so they are matched by
        // findDiskOf, where a negative index means that this logical drive does not use the disk.
        const int member = findDiskOf(disk, members);
        if (member < 0) {
            continue;
        }
        // Spares the building of the location texts when nothing would be logged.
        if (Logger::infoEnabled()) {
            _log.info("non spare %d match phys %d:", i, member);
            _log.info("non spare serial %s, path %s", disk.getSerialNumber().c_str(), locationText(disk).c_str());
            _log.info("phys serial %s, path %s", members[member].getSerialNumber().c_str(),
                      locationText(members[member]).c_str());
        }
        _pending.link<ZOK_TAStorageExtentStorageVolume>(extent, volume);
        // Keeps the record from the logical drive's own member list, whose id _linkSpares compares
        // with the replaced id, together with the extent from the model.
        dataDisks.push_back({members[member], extent});
    }
    return dataDisks;
}

void FamilyBuilder::_linkSpares(const TarnArrayLogicalDisk& drive, int driveIndex,
                                const std::vector<DiskPath>& dataDisks) {
    // The set is made at the first spare that belongs to the drive, and shared by the ones after
    // it. A logical drive without spares therefore has no redundancy set.
    const ZOK_TAStorageRedundancySet* set = nullptr;
    for (const auto& [spare, spareExtent] : _model.disks.spares) {
        if (findDiskOf(spare, drive.getLastAllPhysicalDisks()) < 0) {
            continue;
        }
        if (set == nullptr) {
            set = _addFor<ZOK_TAStorageRedundancySet>(drive);
        }
        _pending.link<ZOK_TASpareExtentStorageRedundancySet>(spareExtent, set);

        const int replacedId = drive.getReplacedDiskID(spare.getId());
        // An idle spare belongs to the set but replaces no disk, so there is no second extent to
        // tie it to.
        if (replacedId == noReplacedDisk) {
            continue;
        }
        _log.info("spared disk id %d for disk %d for logical %d:", replacedId, spare.getId(), driveIndex);
        for (const auto& [disk, extent] : dataDisks) {
            // If spare 9 stands in for disk 4, replacedId is 4 and the extent of 9 is linked to
            // that of 4. When no data disk has that id, no link is made.
            if (disk.getId() == replacedId) {
                _pending.link<ZOK_TASpareExtentStorageExtent>(spareExtent, extent);
                break;
            }
        }
    }
    // The data disks join the set after the loop, so that each is linked once, however many spares
    // there are.
    if (set != nullptr) {
        for (const DiskPath& dataDisk : dataDisks) {
            _pending.link<ZOK_TAStorageRedundancySetStorageExtent>(set, dataDisk.extent);
        }
    }
}

void FamilyBuilder::_logSpareCount() const {
    _log.info("spare disk path size %d:", countOf(_model.disks.spares));
}

void FamilyBuilder::_logNonSpareCount() const {
    _log.info("non spare disk path size %d:", countOf(_model.disks.dataDisks));
}

}  // namespace ZOK
