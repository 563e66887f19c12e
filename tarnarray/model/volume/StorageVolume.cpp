#include "model/volume/StorageVolume.h"

#include <algorithm>
#include <array>

#include "common/Properties.h"
#include "common/Read.h"
#include "common/Text.h"
#include "core/StorageConstants.h"
#include "model/volume/Redundancy.h"
#include "model/volume/StorageExtent.h"

namespace ZOK {
namespace {

constexpr std::uint16_t nameFormat = 2;

constexpr Status operatingProperly = healthy("Logical Disk is operating properly");
constexpr Status degraded{OperationalStatus::Degraded, Health::Degraded, "Logical Disk is degraded"};
constexpr Status failed{OperationalStatus::Error, Health::CriticalFailure, "Logical Disk has failed."};
constexpr Status unknown{OperationalStatus::Unknown, Health::Unknown, "Logical Disk Unknown"};

/// Whether clients also get the drive's own code, with its name.
enum class Detail { Plain, Extended };

struct StatusRange {
    LogicalDriveStatus first;
    LogicalDriveStatus last;
    Status status;
    Detail detail;
};

constexpr auto statusRanges = [] {
    using enum LogicalDriveStatus;
    return std::array{
        StatusRange{Ok, Ok, operatingProperly, Detail::Plain},
        StatusRange{Failed, Failed, failed, Detail::Plain},
        StatusRange{DisksFailed, DisksFailed, failed, Detail::Extended},
        StatusRange{DiskMisconnected, PathFailed, degraded, Detail::Extended},
        StatusRange{CacheLost, CacheLost, failed, Detail::Extended},
        StatusRange{KeyMissing, KeyMissing, failed, Detail::Extended},
        StatusRange{Encrypting, Rekeying, degraded, Detail::Extended},
        StatusRange{Verifying, Optimizing, operatingProperly, Detail::Plain},
        StatusRange{EncryptionQueued, ParityQueued, degraded, Detail::Extended},
    };
}();

void addDriveStatus(CmpiInstance& instance, LogicalDriveStatus code) {
    const auto* row = std::ranges::find_if(
        statusRanges, [code](const StatusRange& range) { return range.first <= code && code <= range.last; });
    if (row == statusRanges.end() || row->detail == Detail::Plain) {
        addStatus(instance, row == statusRanges.end() ? unknown : row->status);
        return;
    }
    const std::string text = concat("Logical Disk Extended Status: ", TarnArrayLogicalDisk::statusToStr(code));
    Status status = row->status;
    status.extended = {low16(code), text};
    if (status.operational == OperationalStatus::Error) {
        addStatusHealthLast(instance, status);
    } else {
        addStatus(instance, status);
    }
}

ExtentStatus extentStatusOf(LogicalDriveStatus code) {
    using enum LogicalDriveStatus;
    const bool rebuild = code == Recovering || code == RebuildQueued || code == Rebuilding;
    return rebuild ? ExtentStatus::Rebuild : ExtentStatus::NotApplicable;
}

void addRedundancy(CmpiInstance& instance, FaultTolerance tolerance) {
    instance.addProperty("NoSinglePointOfFailure", hasNoSinglePointOfFailure(tolerance));
    if (const Redundancy* redundancy = redundancyOf(tolerance)) {
        instance.addProperty("DataRedundancy", redundancy->data);
        instance.addProperty("PackageRedundancy", redundancy->package);
    }
}

void addVolumeType(CmpiInstance& instance, const TarnArrayLogicalDisk& drive) {
    const LogicalVolumeType type = drive.getLogicalVolumeType();
    instance.addProperty("LogicalVolumeType", low16(type));
    if (type == LogicalVolumeType::Cache || type == LogicalVolumeType::Cached) {
        instance.addProperty("RelatedLUN", drive.getRelatedLUN());
        instance.addProperty("CacheVolumeCacheState", drive.getCacheVolumeCacheState());
    }
}

}  // namespace

std::string logicalVolumeName(const TarnArrayLogicalDisk& drive) {
    return concat("Logical Volume ", drive.getLogicalVolumeNumber() + 1, " (",
                  TarnArrayLogicalDisk::toleranceToStr(drive.getTolerance()), ')');
}

ZOK_TAStorageVolume::ZOK_TAStorageVolume(const Logger& log, std::string_view ns, int controllerNumber,
                                         const TarnArrayLogicalDisk& drive, TarnArrayController* controller)
    : LogicalDriveInstance(log, ns, storageVolumeClassName, controllerNumber, drive, controller),
      _acceleratorStatus(drive.getAcceleratorStatus()) {}

CmpiObjectPath ZOK_TAStorageVolume::getPath() const {
    return withMediaKeys(newPath(), controllerId(), getSerialNumber());
}

CmpiInstance ZOK_TAStorageVolume::getInstance() const {
    const TarnArrayLogicalDisk drive = findDrive();

    auto instance = newInstance();
    instance.addProperty("Accelerator", low16(_acceleratorStatus));
    instance.addKeyProperties();
    instance.addProperty("Name", drive.getSerialNumber());
    instance.addProperty("NameFormat", nameFormat);
    instance.addProperty("ConsumableBlocks", std::uint64_t{0});
    instance.addProperty("BlockSize", std::uint64_t{drive.getBlockSize()});
    instance.addProperty("DeltaReservation", std::uint8_t{0});
    instance.addProperty("NumberOfBlocks", drive.getTotalBlocks());
    instance.addProperty("IsBasedOnUnderlyingRedundancy", false);
    instance.addProperty("FaultTolerance", low16(drive.getTolerance()));
    instance.addProperty("ElementName", logicalVolumeName(drive));
    addRedundancy(instance, drive.getTolerance());
    addDriveStatus(instance, drive.getStatus());
    addFixedEnabledState(instance);
    instance.addProperty("ExtentStatus", uint16Array(extentStatusOf(drive.getStatus())));
    instance.addUnlessEmpty("OSName", drive.getOSName());
    instance.addProperty("StripeSize", static_cast<std::uint32_t>(drive.getStripeSize()));
    instance.addProperty("Deleteable", drive.getDeleteable());
    instance.addProperty("EncryptionStatus", low16(readOr(drive, &TarnArrayLogicalDisk::getEncryptionStatus)));
    instance.addProperty("RapidParityPercentComplete", drive.getRapidParityPercentComplete());
    if (drive.getPercentComplete() > 0) {
        instance.addProperty("PercentComplete", low16(drive.getPercentComplete()));
    }
    addVolumeType(instance, drive);
    instance.addProperty("SSDTarnPathStatus", low16(drive.getSSDTarnPathStatus()));

    if (Logger::infoEnabled()) {
        const long index = findLogicalDiskInVector(getSerialNumber(), lastLogicalDisksOf(*getController()));
        log().info("logical volume instance %ld last physicals %d", index, countOf(drive.getLastAllPhysicalDisks()));
    }
    return instance;
}

MethodResult ZOK_TAStorageVolume::invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const {
    return serveIdentify(log(), method, arguments,
                         [this](std::uint32_t duration) { return identifyMembers(duration); });
}

bool ZOK_TAStorageVolume::identifyMembers(std::uint32_t duration) const {
    const auto drive = lastDrive();
    if (!drive) {
        return false;
    }
    const PhysicalDiskList members = drive->logicalToAllPhysicals(getController()->getAllPhysicalDisks());
    return getController()->identifyPhysicalDisks(members, duration) >= 0;
}

}  // namespace ZOK
