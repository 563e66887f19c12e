/*
 * Builds the CIM instances of logical drives and physical disks. A view fixes its position and
 * device id at construction and looks its drive up again in the controller's list on each
 * getInstance(), so health, size and descriptive text follow the present reading while the keys
 * stay the same. Volumes also keep a serial number, to find a drive whose position has moved, and
 * the positions of their member disks, taken from the map that positionsOf() makes.
 */
#include "views/MediaViews.h"

#include <array>

#include "common/Table.h"
#include "core/ControllerIdentity.h"

namespace ZOK {
namespace {

constexpr std::array volumeHealth{
    Entry{LogicalDriveStatus::Ok, Health::Ok},
    Entry{LogicalDriveStatus::Failed, Health::MajorFailure},
};

constexpr std::array extentHealth{
    Entry{DiskStatus::Ok, Health::Ok},
    Entry{DiskStatus::PredictiveFailure, Health::Degraded},
    Entry{DiskStatus::Failed, Health::MajorFailure},
};

constexpr std::array extentRemarks{
    Entry{DiskStatus::PredictiveFailure, " : Predictive Failure"},
    Entry{DiskStatus::Failed, " : Disk Error"},
};

template <class Record>
std::optional<Record> recordAt(const RecordList<Record>& list, std::size_t index) {
    return index < list.size() ? std::optional(list[index]) : std::nullopt;
}

/// The views take the block size for a signed number.
std::uint64_t blockSizeOf(const auto& drive) {
    // Narrowing to 32 signed bits and widening again extends the sign: 512 stays 512, but
    // 0x80000000 becomes 0xFFFFFFFF80000000.
    return static_cast<std::uint64_t>(std::int64_t{static_cast<std::int32_t>(drive.getBlockSize())});
}

/// Such as " : 279GB".
std::string sizePart(const auto& drive) {
    constexpr std::int64_t kibi = 1024;
    // Dividing before multiplying drops what is below 2^20 blocks. For 585937500 blocks of 512
    // bytes: 558 mebiblocks, times 512 is 285696 mebibytes, over 1024 gives 279GB. Fewer than
    // 1048576 blocks give 0GB, whatever their size.
    const std::int64_t mebiblocks = static_cast<std::int64_t>(drive.getTotalBlocks()) / (kibi * kibi);
    // Multiplied without sign, so that absurd readings wrap instead of overflowing.
    const auto mebibytes = static_cast<std::int64_t>(static_cast<std::uint64_t>(mebiblocks) * blockSizeOf(drive));
    return concat(" : ", mebibytes / kibi, "GB");
}

void addHealthAndSize(CmpiInstance& instance, Health health, const auto& drive) {
    instance.addProperty("HealthState", health);
    instance.addProperty("BlockSize", blockSizeOf(drive));
    instance.addProperty("NumberOfBlocks", drive.getTotalBlocks());
}

std::vector<std::size_t> memberPositions(const TarnArrayLogicalDisk& drive, const DiskPositions& diskPositions) {
    std::vector<std::size_t> positions;
    // Data disks come before spares, and _describe() prints them in that order. An id that has no
    // disk in the map is skipped, so the result may be shorter than the drive's lists.
    for (const auto* ids : {&drive.getDataDiskIds(), &drive.getSpareDiskIds()}) {
        for (const std::int32_t id : *ids) {
            if (const auto found = diskPositions.find(id); found != diskPositions.end()) {
                positions.push_back(found->second);
            }
        }
    }
    return positions;
}

bool isShownInName(LogicalDriveStatus status) {
    using enum LogicalDriveStatus;
    // Depends on the order of the enumerators: a status inserted between Failed and
    // WrongDiskReplaced would appear in names too.
    return (status >= Failed && status <= WrongDiskReplaced) || status == PathFailed;
}

std::string describe(const TarnArrayPhysicalDisk& disk) {
    std::string text =
        concat(" : Port ", disk.getPort(), " Box ", disk.getBox(), " Bay ", disk.getBay(), sizePart(disk));
    const DiskConfiguration configuration = disk.getConfiguration();
    if (configuration >= DiskConfiguration::Unassigned && configuration <= DiskConfiguration::Spare) {
        text += concat(" : ", TarnArrayPhysicalDisk::diskConfigToStr(configuration), " Disk");
    }
    return text + lookUp(extentRemarks, disk.getStatus(), "");
}

}  // namespace

DiskPositions positionsOf(const PhysicalDiskList& disks) {
    DiskPositions positions(disks.size());
    for (std::size_t position = 0; position < disks.size(); ++position) {
        // try_emplace leaves an existing key alone, which is what keeps the first position: ids 7,
        // 9, 7 give 7 at 0 and 9 at 1.
        positions.try_emplace(disks[position].getId(), position);
    }
    return positions;
}

CVVC_TAStorageVolume::CVVC_TAStorageVolume(const Logger& log, std::string_view ns, int controllerNumber,
                                           std::size_t index, TarnArrayController* controller,
                                           const DiskPositions& diskPositions)
    : ViewInstance(log, ns, "CVVC_TAStorageVolume", controllerNumber, controller), _index(index) {
    // _serialNumber is still empty here, so _findDrive() goes by position alone. Once it is stored
    // below, later lookups check against it.
    if (const auto drive = _findDrive()) {
        _serialNumber = drive->getSerialNumber();
        _deviceId = concat(getClassName(), '-', stripWhitespace(*_serialNumber));
        _memberPositions = memberPositions(*drive, diskPositions);
    } else {
        _deviceId = concat("Logical Volume", index + 1, " on ", adapterName());
    }
}

CmpiObjectPath CVVC_TAStorageVolume::getPath() const {
    log().info("CVVC_TAStorageVolume::getPath");
    return devicePath(_deviceId);
}

CmpiInstance CVVC_TAStorageVolume::getInstance() const {
    log().info("CVVC_TAStorageVolume::getInstance");
    const auto drive = _findDrive();
    const std::string name = concat("Logical Volume ", _index + 1, " on ", adapterName());
    auto instance = newInstance();
    instance.addKeyProperties();
    if (drive) {
        addHealthAndSize(instance, _getHealthState(drive->getStatus()), *drive);
    }
    instance.addProperty("ElementName", drive ? name + _describe(*drive) : name);
    return instance;
}

std::optional<TarnArrayLogicalDisk> CVVC_TAStorageVolume::_findDrive() const {
    const LogicalDiskList drives = getController()->getAllLogicalDisks();
    // The position comes first: it tells apart drives that share a serial number.
    auto drive = recordAt(drives, _index);
    // Say the view was made for B at position 1 of A, B, C, and A is then deleted: position 1 now
    // holds C, the serial numbers differ, and the search below finds B at 0. A view made without a
    // drive has nothing to compare and takes whatever is at its position.
    if (!_serialNumber || (drive && drive->getSerialNumber() == *_serialNumber)) {
        return drive;
    }
    const int index = findLogicalDiskInVector(*_serialNumber, drives);
    return index >= 0 ? std::optional(drives[index]) : std::nullopt;
}

std::string CVVC_TAStorageVolume::_describe(const TarnArrayLogicalDisk& drive) const {
    std::string text = concat(" : ", TarnArrayLogicalDisk::toleranceToStr(drive.getTolerance()), sizePart(drive));
    // Positions count from 0 and names from 1, so 0, 1 and 4 read " : Disk 1,2,5". Without members
    // the label is left out as well.
    const char* separator = " : Disk ";
    for (const std::size_t position : _memberPositions) {
        text += concat(separator, position + 1);
        separator = ",";
    }
    if (isShownInName(drive.getStatus())) {
        text += concat(" : ", TarnArrayLogicalDisk::statusToStr(drive.getStatus()));
    }
    return text;
}

Health CVVC_TAStorageVolume::_getHealthState(LogicalDriveStatus status) const {
    log().info("CVVC_TAStorageVolume::_getHealthState");
    // The table decides first. Of the other statuses, those ordered after Failed count as Degraded
    // and those before it as Unknown, so the order of the enumerators matters here too.
    return lookUp(volumeHealth, status, status > LogicalDriveStatus::Failed ? Health::Degraded : Health::Unknown);
}

CVVC_TAStorageExtent::CVVC_TAStorageExtent(const Logger& log, std::string_view ns, int controllerNumber,
                                           std::size_t index, TarnArrayController* controller)
    : ViewInstance(log, ns, "CVVC_TAStorageExtent", controllerNumber, controller), _index(index) {
    if (const auto disk = _findDisk()) {
        _deviceId = concat(getClassName(), '-', stripWhitespace(disk->getModel()), '-',
                           stripWhitespace(disk->getSerialNumber()));
    } else {
        _deviceId = concat("Disk ", index + 1, "on ", adapterName());
    }
}

CmpiObjectPath CVVC_TAStorageExtent::getPath() const {
    log().info("CVVC_TAStorageExtent::getPath");
    return devicePath(_deviceId);
}

CmpiInstance CVVC_TAStorageExtent::getInstance() const {
    log().info("CVVC_TAStorageExtent::getInstance");
    const auto disk = _findDisk();
    const std::string caption = concat("Disk ", _index + 1, " on ", adapterName());
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Caption", caption);
    if (disk) {
        addHealthAndSize(instance, _getHealthState(disk->getStatus()), *disk);
    }
    instance.addProperty("ElementName", disk ? caption + describe(*disk) : caption);
    instance.addProperty("Primordial", true);
    instance.addProperty("Name", disk ? disk->getSerialNumber() : "");
    return instance;
}

std::optional<TarnArrayPhysicalDisk> CVVC_TAStorageExtent::_findDisk() const {
    // Goes by position alone, unlike the volume's lookup: when the set of disks changes,
    // _updateViewClassInstances replaces the extent views instead of having them follow their
    // disks.
    return recordAt(getController()->getAllPhysicalDisks(), _index);
}

Health CVVC_TAStorageExtent::_getHealthState(DiskStatus status) const {
    log().info("CVVC_TAStorageExtent::_getHealthState");
    return lookUp(extentHealth, status, Health::Unknown);
}

}  // namespace ZOK
