#pragma once

#include <string>
#include <vector>

#include "core/PendingChanges.h"
#include "model/arraysystem/ControllerAssociations.h"
#include "model/disk/DiskAssociations.h"
#include "model/disk/EnclosureAssociations.h"
#include "model/port/PortAssociations.h"
#include "model/volume/PoolAssociations.h"
#include "model/volume/VolumeAssociations.h"

namespace ZOK {

/// A disk and its extent.
struct DiskPath {
    TarnArrayPhysicalDisk disk;
    const ZOK_TAStorageExtent* extent;
};

struct DisksByRole {
    /// Files a data disk or a spare; no logical drive uses any other disk.
    void add(const TarnArrayPhysicalDisk& disk, const ZOK_TAStorageExtent* extent);

    std::vector<DiskPath> dataDisks;
    std::vector<DiskPath> spares;
};

/// The instances of one controller that the instances of its hardware are tied to.
struct ControllerModel {
    int number;
    TarnArrayController* controller;

    const ZOK_TAArraySystem* system = nullptr;
    const ZOK_TAPhysicalPackage* package = nullptr;
    const ZOK_TASCSIProtocolController* protocolController = nullptr;
    std::vector<const ZOK_TAStoragePool*> pools;
    std::vector<const ZOK_TAISASSCSIProtocolEndpoint*> initiatorEndpoints;

    std::vector<const ZOK_TADriveCage*> driveCages;
    DisksByRole disks;
};

/// Makes the family of instances of each enclosure, disk and logical drive. The three go in that order, since each
/// notes in the model what the next one needs.
class FamilyBuilder {
public:
    FamilyBuilder(const Logger& log, ControllerModel& model, PendingChanges& pending)
        : _log(log), _model(model), _pending(pending) {}

    void _createAllEnclosureInstances(const EnclosureList& enclosures);
    void _createAllPhysicalDiskInstances(const PhysicalDiskList& disks);
    void _createAllLogicalDiskInstances(const LogicalDiskList& drives);

    /// The target port and endpoint of one path of a disk.
    const ZOK_TATSASSCSIProtocolEndpoint* createTarget(const TarnArrayPhysicalDisk& disk,
                                                       const TarnArrayPhysicalPath& path, int pathIndex);

private:
    /// Makes the instance of class T that stands for the record.
    template <class T>
    const T* _addFor(const auto& record) {
        return _pending.add<T>(_model.number, record, _model.controller);
    }

    void _createEnclosureFamily(const TarnArrayEnclosure& record);

    void _createDiskFamily(const TarnArrayPhysicalDisk& disk);
    void _createTargets(const TarnArrayPhysicalDisk& disk, const ZOK_TADiskDrive* drive,
                        const ZOK_TAStorageExtent* extent);
    void _createDiskFirmware(const TarnArrayPhysicalDisk& disk, const ZOK_TADiskDrive* drive);
    void _createDiskPackage(const TarnArrayPhysicalDisk& disk, const ZOK_TADiskDrive* drive);

    const ZOK_TAStorageVolume* _createVolume(const TarnArrayLogicalDisk& drive);
    std::vector<DiskPath> _linkDataDisks(const TarnArrayLogicalDisk& drive, const ZOK_TAStorageVolume* volume);
    void _linkSpares(const TarnArrayLogicalDisk& drive, int driveIndex, const std::vector<DiskPath>& dataDisks);

    void _logSpareCount() const;
    void _logNonSpareCount() const;

    const Logger& _log;
    ControllerModel& _model;
    PendingChanges& _pending;
};

}  // namespace ZOK
