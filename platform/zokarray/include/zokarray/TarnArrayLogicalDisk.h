#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zokarray/RecordList.h"
#include "zokarray/TarnArrayPhysicalDisk.h"

namespace ZOK {

namespace logicalDiskChange {
inline constexpr ChangeMask totalBlocks = 0x2;
inline constexpr ChangeMask driveLabel = 0x4;
inline constexpr ChangeMask tolerance = 0x8;
inline constexpr ChangeMask status = 0x10;
}  // namespace logicalDiskChange

/// What getReplacedDiskID gives for a disk that stands in for no other.
inline constexpr std::int32_t noReplacedDisk = -1;

/// A logical drive, known by its serial number.
class TarnArrayLogicalDisk : public Record<readings::LogicalDrive> {
public:
    using Record::Record;

    /// Counted from 0.
    std::uint32_t getLogicalVolumeNumber() const { return now().number; }
    const std::string& getSerialNumber() const { return now().serialNumber; }
    const std::string& getDriveLabel() const { return now().label; }
    const std::string& getOSName() const { return now().osName; }
    LogicalDriveStatus getStatus() const { return now().status; }
    FaultTolerance getTolerance() const { return now().tolerance; }
    std::uint32_t getBlockSize() const { return now().blockSize; }
    std::uint64_t getTotalBlocks() const { return now().blocks; }
    std::uint64_t getConsumedPhysicalBytes() const { return now().consumedBytes; }
    std::uint64_t getStripeSize() const { return now().stripeSize; }
    bool getDeleteable() const { return now().deleteable; }
    std::int32_t getPercentComplete() const { return now().percentComplete; }
    float getRapidParityPercentComplete() const { return now().rapidParityPercentComplete; }
    LogicalVolumeType getLogicalVolumeType() const { return now().type; }
    std::uint16_t getRelatedLUN() const { return now().relatedLun; }
    std::uint16_t getCacheVolumeCacheState() const { return now().cacheState; }
    std::int32_t getAcceleratorStatus() const { return now().accelerator; }
    std::int32_t getSSDTarnPathStatus() const { return now().ssdPathStatus; }
    int getEncryptionStatus(std::int32_t& out) const { return fill(out, now().encryptionStatus); }

    const std::vector<std::int32_t>& getDataDiskIds() const { return now().dataDisks; }
    const std::vector<std::int32_t>& getSpareDiskIds() const { return now().spareDisks; }
    bool getAtLeastOneSpareAvailable() const { return now().spareAvailable; }
    /// The id of the member that the spare stands in for.
    std::int32_t getReplacedDiskID(std::int32_t spareId) const;

    /// The drive's members among the disks, spares included, in the order of the disks.
    std::vector<TarnArrayPhysicalDisk> logicalToAllPhysicals(const PhysicalDiskList& disks) const;

    /// What the caller stored on this copy of the record; empty until then.
    const PhysicalDiskList& getLastAllPhysicalDisks() const { return _lastMembers; }
    void setLastAllPhysicalDisks(PhysicalDiskList members) { _lastMembers = std::move(members); }

    static const char* statusToStr(LogicalDriveStatus code) { return nameOf(code); }
    static const char* toleranceToStr(FaultTolerance code) { return nameOf(code); }

    /// Bits of logicalDiskChange, or recordUnpaired with an oldIndex of -1. Among old drives that share the serial
    /// number, the one with the same volume number is the counterpart.
    ChangeMask compare(const LogicalDiskList& old, int& oldIndex) const;

private:
    PhysicalDiskList _lastMembers;
};

/// The index of the first match, or -1.
int findLogicalDiskInVector(std::string_view serialNumber, const LogicalDiskList& drives);

std::vector<TarnArrayLogicalDisk> findNewTALogicalDisks(const LogicalDiskList& old, const LogicalDiskList& current);
std::vector<TarnArrayLogicalDisk> findRemovedTALogicalDisks(const LogicalDiskList& old, const LogicalDiskList& current);

}  // namespace ZOK
