#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zokarray/RecordList.h"
#include "zokarray/TarnArrayPhysicalPath.h"

namespace ZOK {

namespace diskChange {
inline constexpr ChangeMask box = 0x2;
inline constexpr ChangeMask bay = 0x4;
inline constexpr ChangeMask status = 0x10;
inline constexpr ChangeMask configuration = 0x20;
inline constexpr ChangeMask hasMNPData = 0x40;
inline constexpr ChangeMask remainingBlocks = 0x80;
inline constexpr ChangeMask activeSpare = 0x100;
inline constexpr ChangeMask paths = 0x200;
inline constexpr ChangeMask ssdWearStatus = 0x400;
}  // namespace diskChange

/// A disk is known by its serial number or, when that is empty, by its enclosure box number and bay.
class TarnArrayPhysicalDisk : public CabledRecord<readings::Disk> {
public:
    using CabledRecord::CabledRecord;

    /// The number by which logical drives name their members.
    std::int32_t getId() const { return now().id; }
    std::int32_t getEnclosureBoxNumber() const { return now().box; }
    /// The enclosure's position on its port.
    std::int32_t getBox() const { return now().boxOnPort; }
    std::int32_t getBay() const { return now().bay; }
    const std::string& getPort() const { return now().port; }
    const std::string& getSerialNumber() const { return now().serialNumber; }
    const std::string& getManufacturer() const { return now().manufacturer; }
    const std::string& getModel() const { return now().model; }
    const std::string& getFirmWareRevision() const { return now().firmwareVersion; }

    DiskStatus getStatus() const { return now().status; }
    std::int32_t getLastFailureReason() const { return now().lastFailureReason; }
    DiskConfiguration getConfiguration() const { return now().configuration; }
    bool getIsActiveSpare() const { return now().activeSpare; }
    std::uint32_t getBlockSize() const { return now().blockSize; }
    std::uint64_t getTotalBlocks() const { return now().blocks; }
    std::uint64_t getRemainingBlocks() const { return now().remainingBlocks; }
    DiskInterface getInterface() const { return now().interface; }
    std::int32_t getPlacement() const { return now().placement; }
    std::uint32_t getDriveRotationalSpeed() const { return now().rpm; }
    std::uint32_t getNegotiatedWidth() const { return now().negotiatedWidth; }
    std::uint64_t getNegotiatedSpeed() const { return now().negotiatedSpeed; }
    std::uint64_t getTotalPowerOnHours() const { return now().powerOnHours; }
    bool getIsHotSwappable() const { return now().hotSwappable; }
    int getEncryptionStatus(std::int32_t& out) const { return fill(out, now().encryptionStatus); }

    bool getSupportsGasGauge() const { return now().wear.gasGauge; }
    SSDWearStatus getSSDWearStatus() const { return now().wear.status; }
    std::int32_t getPercentEnduranceUsed() const { return now().wear.enduranceUsed; }
    std::int32_t getLifeRemaining() const { return now().wear.lifeRemaining; }

    bool checkSanitizeEraseSupported() const { return now().erase.sanitize; }
    bool checkCryptoScrambleEraseSupported() const { return now().erase.cryptoScramble; }
    bool checkBlockEraseSupported() const { return now().erase.block; }
    bool checkOverWriteEraseSupported() const { return now().erase.overwrite; }

    CarrierAuthStatus getTarnCarrierAuthStatus() const { return now().carrier.status; }
    const std::string& getTarnCarrierOtherAuthStatus() const { return now().carrier.otherStatus; }
    std::int32_t getTarnCarrierAppFWRev() const { return now().carrier.application; }
    std::int32_t getTarnCarrierBootLoaderFWRev() const { return now().carrier.bootLoader; }

    bool hasMNPData() const { return now().statistics.has_value(); }
    /// Without MNP data, every counter is counterNotReported.
    DiskStatistics getDiskStatistics() const;

    static const char* diskStatusToStr(DiskStatus code) { return nameOf(code); }
    static const char* diskConfigToStr(DiskConfiguration code) { return nameOf(code); }
    static const char* SSDWearStatusToStr(SSDWearStatus code) { return nameOf(code); }
    /// "None" for 0, else like "Reason 20".
    static std::string diskLastFailureReasonToStr(std::int32_t reason);

    /// Bits of diskChange, or recordUnpaired with an oldIndex of -1. Among old disks that share the serial number, the
    /// one in the same place is the counterpart.
    ChangeMask compare(const PhysicalDiskList& old, int& oldIndex) const;
};

/// The index of the first match, or -1.
int findPhysicalDiskInVector(std::string_view serialNumber, int enclosureBoxNumber, int bay,
                             const PhysicalDiskList& disks);

std::vector<TarnArrayPhysicalDisk> findNewTAPhysicalDisks(const PhysicalDiskList& old, const PhysicalDiskList& current);
std::vector<TarnArrayPhysicalDisk> findRemovedTAPhysicalDisks(const PhysicalDiskList& old,
                                                              const PhysicalDiskList& current);

}  // namespace ZOK
