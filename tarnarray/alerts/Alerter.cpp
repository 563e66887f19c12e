#include "alerts/Alerter.h"

#include "alerts/ElementPaths.h"
#include "alerts/Events.h"
#include "common/Read.h"
#include "common/Text.h"
#include "core/MatchPredicates.h"
#include "core/StorageConstants.h"
#include "model/disk/DiskDrive.h"
#include "model/disk/DiskTexts.h"
#include "model/volume/StorageVolume.h"

namespace ZOK {
namespace {

using Data = TarnArrayControllerData;

/// Such as "Tarn Array in Slot 3", with the model first if it can be read.
std::string slotText(const Data& data) {
    const auto slot = tryRead(data, &Data::getPCISlotNumber);
    return concat(readOr(data, &Data::getModel, "Tarn Array"), " in Slot ", slot ? std::to_string(*slot) : "Unknown");
}

/// The box in the upper half, the bay in the lower.
int driveIndexOf(const TarnArrayPhysicalDisk& disk) {
    constexpr std::int64_t indexesPerBox = 0x10000;
    return static_cast<int>(disk.getEnclosureBoxNumber() * indexesPerBox + disk.getBay());
}

}  // namespace

Alerter::Alerter(const Logger& log, const ControllerInstance& owner, const CmpiManagedInstanceCollection& instances,
                 const CmpiContext& context)
    : _log(log),
      _number(owner.getControllerNumber()),
      _controller(*owner.getController()),
      _instances(instances),
      _context(context),
      _dataAtStart(lastDataOf(_controller)) {}

template <class Sender, class Event>
void Alerter::_send(Event event, const auto& fields, const CmpiObjectPath& element) const {
    const Sender sender(_log, storageNamespace);
    _log.info("Send Indication %d", static_cast<int>(event));
    sender.sendIndication(event, fields, element.str(), _context);
}

template <class Sender, class Event>
void Alerter::_sendController(std::optional<Event> event, const Data& data, const char* description) const {
    if (!event) {
        return;
    }
    const ControllerAlert fields{
        .controllerIndex = _number,
        .controllerSlot = readOr(data, &Data::getPCISlotNumber),
        .errorCode = low16(readOr(data, &Data::getCacheState)),
        .firmwareVersion = readOr(data, &Data::getFWVersion),
        .controllerHwLocation = slotText(data),
        .manufacturer = readOr(data, &Data::getManufacturer),
        .serialNumber = readOr(_dataAtStart, &Data::getControllerSerialNumber),
        .model = readOr(data, &Data::getModel),
        .failureDescription = description,
        .cacheSizeTotal = readOr(data, &Data::getCacheSizeInBytes),
        .cacheSerialNumber = readOr(data, &Data::getCacheSerialNumber),
    };
    // These data are about to become the snapshot, so they give the name that a client can fetch.
    _send<Sender>(*event, fields, makeArrayControllerPath(data, _number));
}

template <class Sender, class Event>
void Alerter::_sendEnclosure(std::optional<Event> event, const TarnArrayEnclosure& enclosure) const {
    if (!event) {
        return;
    }
    const EnclosureAlert fields{
        .hwLogicalLocation = locationText(enclosure),
        .controllerHwLocation = slotText(_dataAtStart),
        .serialNumber = enclosure.getSerialNumber(),
        .model = enclosure.getModel(),
        .vendor = enclosure.getManufacturer(),
        .controllerIndex = _number,
        .boxIndex = static_cast<int>(enclosure.getEnclosureBoxNumber()),
    };
    _send<Sender>(*event, fields, makeEnclosureProcessorPath(_number, enclosure));
}

template <class Code>
void Alerter::_sendDisk(std::optional<DiskEvent> event, const TarnArrayPhysicalDisk& disk, Code previous, Code current,
                        const char* description) const {
    if (!event) {
        return;
    }
    const DiskAlert fields{
        .previousStatus = low16(previous),
        .currentStatus = low16(current),
        .firmwareVersion = disk.getFirmWareRevision(),
        .hwLogicalLocation = "Physical Volume " + locationText(disk),
        .hwPhysicalLocation = std::to_string(disk.getBay()),
        .controllerLogicalLocation = slotText(_dataAtStart),
        .serialNumber = disk.getSerialNumber(),
        .model = disk.getModel(),
        .controllerIndex = _number,
        .driveIndex = driveIndexOf(disk),
        .driveInterface = low16(disk.getInterface()),
        .lastFailureReason = low16(disk.getLastFailureReason()),
        .boxNumber = disk.getEnclosureBoxNumber(),
        .lastFailureDescription = TarnArrayPhysicalDisk::diskLastFailureReasonToStr(disk.getLastFailureReason()),
        .failureDescription = description,
    };
    _send<ZOK_TarnArrayDiskDriveIndication>(*event, fields, _drivePath(disk));
}

void Alerter::_sendVolume(const TarnArrayLogicalDisk& drive, std::vector<std::uint32_t> previous,
                          const char* description) const {
    const auto event = eventOf(drive.getStatus());
    if (!event) {
        return;
    }
    const VolumeAlert fields{
        .hwLogicalLocation = logicalVolumeName(drive),
        .controllerIndex = _number,
        .logicalDriveIndex = static_cast<int>(drive.getLogicalVolumeNumber()),
        .statusCode = static_cast<std::uint32_t>(drive.getStatus()),
        .previousStatus = std::move(previous),
        .currentStatus = currentStatusOf(drive.getStatus()),
        .failureDescription = description,
    };
    _send<ZOK_TarnArrayStorageVolumeIndication>(*event, fields, makeStorageVolumePath(_keyData(), _number, drive));
}

// A drive's key holds the model that the disk reported when it arrived, which a failing disk may no longer report.
CmpiObjectPath Alerter::_drivePath(const TarnArrayPhysicalDisk& disk) const {
    CmpiObjectPath path = makeDiskDrivePath(_keyData(), _number, disk);
    if (_instances.getManagedInstance(path) == nullptr) {
        for (const auto* drive : _instances.instancesOf<ZOK_TADiskDrive>()) {
            if (drive->getControllerNumber() == _number && matches(disk, *drive)) {
                return drive->getPath();
            }
        }
    }
    return path;
}

void Alerter::board(const Data& data) const {
    _sendController<ZOK_TarnArrayCntlrIndication>(eventOf(readOr(data, &Data::getControllerStatus)), data,
                                                  "ControllerStateChange");
}

void Alerter::controller(const Data& data) const {
    _sendController<ZOK_TarnArrayCntlrIndication>(eventOf(readOr(data, &Data::getControllerOperationalStatus)), data,
                                                  "ControllerStateChange");
}

void Alerter::battery(const Data& data) const {
    _sendController<ZOK_TarnArrayIndication>(eventOf(readOr(data, &Data::getBatteryStatus)), data,
                                             "ControllerBatteryStateChange");
}

void Alerter::cache(const Data& data) const {
    _sendController<ZOK_TarnArrayIndication>(eventOf(readOr(data, &Data::getCacheStatus)), data,
                                             "ControllerCacheStateChange");
}

void Alerter::encryptionSelfTest(const Data& data) const {
    _sendController<ZOK_TarnArrayIndication>(selfTestEventOf(readOr(data, &Data::getEncryptionSelfTestStatus)), data,
                                             "ControllerEncryptionSelfTest");
}

void Alerter::keyMemory(const Data& data) const {
    _sendController<ZOK_TarnArrayIndication>(keyMemoryEventOf(readOr(data, &Data::getEncryptionCSPNvramStatus)), data,
                                             "ControllerEncryptionCSPNVRAM");
}

void Alerter::fan(const TarnArrayEnclosure& enclosure) const {
    _sendEnclosure<ZOK_TarnArrayStorageEnclosureIndication>(eventOf(enclosure.getFanStatus()), enclosure);
}

void Alerter::powerSupply(const TarnArrayEnclosure& enclosure) const {
    _sendEnclosure<ZOK_TarnArrayStorageEnclosureIndication>(eventOf(enclosure.getPowerSupplyStatus()), enclosure);
}

void Alerter::temperature(const TarnArrayEnclosure& enclosure) const {
    _sendEnclosure<ZOK_TarnArrayStorageEnclosureTempIndication>(eventOf(enclosure.getTempSensorStatus()), enclosure);
}

void Alerter::diskStatusAtStart(const TarnArrayPhysicalDisk& disk) const {
    _sendDisk(firstEventOf(disk.getStatus()), disk, DiskStatus::Ok, disk.getStatus(), "DiskDriveStatusChange");
}

void Alerter::diskStatusChange(const TarnArrayPhysicalDisk& old, const TarnArrayPhysicalDisk& disk) const {
    _sendDisk(eventOf(disk.getStatus()), disk, old.getStatus(), disk.getStatus(), "DiskDriveStatusChange");
}

void Alerter::wearAtStart(const TarnArrayPhysicalDisk& disk) const {
    const SSDWearStatus wear = disk.getSSDWearStatus();
    _sendDisk(eventOf(wear), disk, SSDWearStatus::Ok, wear, "DiskDriveSSDWearOutStatusChange");
}

void Alerter::wearChange(const TarnArrayPhysicalDisk& old, const TarnArrayPhysicalDisk& disk) const {
    const SSDWearStatus wear = disk.getSSDWearStatus();
    _sendDisk(eventOf(wear), disk, old.getSSDWearStatus(), wear, "DiskDriveSSDStatusChange");
}

void Alerter::volumeStatusAtStart(const TarnArrayLogicalDisk& drive) const {
    _sendVolume(drive, {}, "LogicalVolumeStateChange");
}

void Alerter::volumeStatusChange(const TarnArrayLogicalDisk& old, const TarnArrayLogicalDisk& drive) const {
    _sendVolume(drive, previousStatusOf(old.getStatus()), "StorageVolumeStateChange");
}

}  // namespace ZOK
