/*
 * Holds what is known about a storage controller, its licenses, enclosures, disks and logical
 * drives as plain aggregates built on the enums of Codes.h. A Controller contains its Cache and
 * Encryption by value, and a Disk its Wear, Erase and Carrier, so copying or comparing the outer
 * struct takes the inner ones along. No struct checks its values: a field that is not filled in
 * keeps its default. Logical drives list disks by number, so there are no pointers between the
 * structs to keep alive.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "arraydata/Codes.h"
#include "physloc/physloc.h"

namespace ZOK {

/// Up to eight codes; the first 0 ends them.
using EncryptionStatusCodes = std::array<std::int32_t, 8>;

/// In this order: aborted commands, bad-target errors, ECC-recovered read errors, format errors, hard read errors, hard
/// write errors, hardware errors, hot plugs, media failures, not-ready errors, other time-outs, SCSI bus faults,
/// sectors read, sectors written, seeks, seek errors, spin-up errors, DRQ time-outs, retry-recovered read errors,
/// retry-recovered write errors, failed read recovers, failed write recovers, service hours.
using DiskStatistics = std::array<std::uint64_t, 23>;
// The largest 64-bit value, so that 0 can still mean that nothing was counted. Keep it out of
// sums, because adding 1 to it wraps round to 0.
inline constexpr std::uint64_t counterNotReported = std::numeric_limits<std::uint64_t>::max();

/// One way from the controller to an enclosure or a disk.
struct TarnArrayPhysicalPath {
    std::string port;
    std::int32_t box = 0;  ///< The enclosure's position on the port.
    PathStatus status = PathStatus::Active;

    // The reference lasts only as long as this path. Growing the PhysicalPaths vector that holds
    // it may move the path and leave the reference dangling.
    const std::string& getPort() const { return port; }
    PathStatus getStatus() const { return status; }

    // The status counts too, so a path that goes from Active to Failed no longer equals its
    // earlier copy. Two PhysicalPaths are equal only if the same paths stand in the same order.
    bool operator==(const TarnArrayPhysicalPath&) const = default;
};
using PhysicalPaths = std::vector<TarnArrayPhysicalPath>;

/// The plain data behind the records of libzokarray. An empty optional is a value that cannot be read.
namespace readings {

struct Cache {
    // An empty optional and Presence::Unknown are different answers and compare unequal, so test
    // has_value() before looking at the code.
    std::optional<Presence> boardPresent;
    std::optional<Presence> hasBattery;
    std::optional<BatteryStatus> batteryStatus;
    std::optional<std::uint16_t> backupPowerSource;
    std::optional<CacheStatus> status;
    std::optional<std::int32_t> state;
    std::optional<std::uint16_t> operationalStatus;
    std::optional<std::string> serialNumber;
    // Ends at 4,294,967,295, one byte short of 4 GiB.
    std::optional<std::uint32_t> sizeInBytes;
    std::optional<std::uint32_t> sizeTotal;
    // 64 bits wide, so it can hold totals that do not fit the 32 bits of sizeTotal.
    std::optional<std::uint64_t> extendedSizeTotal;
    std::optional<std::uint16_t> readPercent;
    std::optional<std::uint16_t> writePercent;
    // A plain bool has no empty state: false also stands when nobody has set it.
    bool splitSupported = false;
    std::optional<std::uint32_t> splitReadSize;
    std::optional<std::uint32_t> splitWriteSize;
    std::optional<std::uint16_t> readCacheStatus;
    std::optional<std::uint32_t> parityReadErrors;
    std::optional<std::uint32_t> parityWriteErrors;
    std::optional<std::int32_t> temperature;
    std::optional<std::int32_t> superCapTemperature;

    bool operator==(const Cache&) const = default;
};

struct Encryption {
    // Equality compares all eight elements, also those behind the first 0. {5, 0, 7} and {5, 0, 0}
    // hold the same list but differ, so fill the tail with zeros.
    std::optional<EncryptionStatusCodes> status;
    std::optional<EncryptionCheck> selfTest;
    std::optional<EncryptionCheck> cspNvram;
    std::optional<std::uint16_t> controllerPasswordSet;
    std::optional<std::uint16_t> cryptoOfficerPasswordSet;
    std::optional<std::uint16_t> controllerPasswordAvailable;
    std::optional<std::uint16_t> firmwareLock;
    std::optional<std::uint16_t> unencryptedDrivePolicy;
    std::optional<std::uint16_t> encryptedDrivePolicy;

    bool operator==(const Encryption&) const = default;
};

struct Controller {
    std::optional<std::string> serialNumber;
    std::optional<std::string> manufacturer;
    std::optional<std::string> model;
    std::optional<std::string> firmwareVersion;
    std::optional<std::string> driverName;
    std::optional<std::string> driverVersion;
    std::optional<physloc_t> location;
    std::optional<std::int32_t> pciSlot;
    std::optional<ControllerType> type;
    std::optional<ControllerOperationalStatus> operationalStatus;
    std::optional<ControllerStatus> status;
    std::optional<std::int32_t> temperature;
    std::optional<Priority> rebuildPriority;
    std::optional<Priority> expandPriority;
    std::optional<std::uint16_t> kprSupported;
    // An empty optional means that the ports could not be read, an empty vector that there are
    // none.
    std::optional<std::vector<std::string>> ports;
    std::optional<std::uint16_t> sasPorts;
    std::optional<std::uint16_t> internalPorts;
    std::optional<std::uint16_t> externalPorts;
    std::optional<std::uint16_t> scsiBuses;
    bool hbaModeSupported = false;
    bool hbaModeEnabled = false;
    bool sanitizeErase = false;
    bool carrierAuthentication = false;
    Cache cache;
    Encryption encryption;

    // Needs an operator== for physloc_t; without one this operator would be deleted, and comparing
    // two controllers would not compile.
    bool operator==(const Controller&) const = default;
};

// Unlike its neighbours it has no operator==, so licenses must be compared field by field.
struct License {
    std::string name;
    bool supported = true;
    LicenseStatus status = LicenseStatus::Ok;
    std::uint16_t type = 0;
    std::uint8_t version = 0;
    std::string identityType;
    std::string identityValue;
    std::int32_t installDate = 0;
    std::uint32_t validDays = 0;
};

struct Enclosure {
    // Unsigned here but signed in Disk and TarnArrayPhysicalPath. Convert before comparing, since
    // a box of -1 would turn into 4,294,967,295.
    std::uint32_t box = 0;
    std::uint32_t boxOnPort = 0;
    PhysicalPaths paths;
    std::string serialNumber;
    std::string manufacturer;
    std::string model;
    std::string firmwareVersion;
    EnclosureStatus status = EnclosureStatus::Ok;
    // FanStatus has no enumerator for 0, so a value-initialized one would match no case. The same
    // holds for the power supply and temperature codes below.
    FanStatus fan = FanStatus::Ok;
    PowerSupplyStatus powerSupply = PowerSupplyStatus::Ok;
    TempSensorStatus temperature = TempSensorStatus::Ok;
    std::uint32_t bays = 0;
    std::int32_t backplaneSpeed = 0;
    DuplexLocation duplex = DuplexLocation::NonDuplex;

    bool operator==(const Enclosure&) const = default;
};

struct Wear {
    bool gasGauge = false;
    SSDWearStatus status = SSDWearStatus::Ok;
    std::int32_t enduranceUsed = 0;
    std::int32_t lifeRemaining = 0;

    bool operator==(const Wear&) const = default;
};

struct Erase {
    bool sanitize = false;
    bool cryptoScramble = false;
    bool block = false;
    bool overwrite = false;

    bool operator==(const Erase&) const = default;
};

struct Carrier {
    CarrierAuthStatus status = CarrierAuthStatus::Unknown;
    std::string otherStatus;
    std::int32_t application = 0;
    std::int32_t bootLoader = 0;

    bool operator==(const Carrier&) const = default;
};

struct Disk {
    std::int32_t box = 0;
    std::int32_t bay = 0;
    std::int32_t id = 0;
    std::int32_t boxOnPort = 0;
    PhysicalPaths paths;
    std::string port;
    std::string serialNumber;
    std::string manufacturer;
    std::string model;
    std::string firmwareVersion;
    DiskStatus status = DiskStatus::Ok;
    std::int32_t lastFailureReason = 0;
    DiskConfiguration configuration = DiskConfiguration::Unassigned;
    bool activeSpare = false;
    std::uint32_t blockSize = 512;
    // Counted in units of blockSize: 2,048 blocks of 512 make 1,048,576 bytes. The 64-bit type
    // keeps that product from being cut to 32 bits.
    std::uint64_t blocks = 0;
    std::uint64_t remainingBlocks = 0;
    DiskInterface interface = DiskInterface::Sas;
    std::int32_t placement = 0;
    std::uint32_t rpm = 0;
    std::uint32_t negotiatedWidth = 0;
    std::uint64_t negotiatedSpeed = 0;
    std::uint64_t powerOnHours = 0;
    bool hotSwappable = true;
    std::optional<std::int32_t> encryptionStatus;
    Wear wear;
    Erase erase;
    Carrier carrier;
    // Empty when there are no statistics at all; a single missing counter is a matter for
    // counterNotReported.
    std::optional<DiskStatistics> statistics;

    // Includes powerOnHours and the statistics, so two readings of one unchanged disk can differ
    // merely because time has passed.
    bool operator==(const Disk&) const = default;
};

struct ActiveSpare {
    std::int32_t spare = 0;
    std::int32_t replaces = 0;

    bool operator==(const ActiveSpare&) const = default;
};

struct LogicalDrive {
    std::uint32_t number = 0;
    std::string serialNumber;
    std::string label;
    std::string osName;
    // Ok is 2 here but 1 in DiskStatus, so never carry a raw number from one enum to the other.
    LogicalDriveStatus status = LogicalDriveStatus::Ok;
    FaultTolerance tolerance = FaultTolerance::Unknown;
    std::vector<std::int32_t> dataDisks;
    std::vector<std::int32_t> spareDisks;
    std::vector<ActiveSpare> activeSpares;
    bool spareAvailable = false;
    std::uint32_t blockSize = 512;
    std::uint64_t blocks = 0;
    std::uint64_t consumedBytes = 0;
    std::uint64_t stripeSize = 0;
    bool deleteable = false;
    std::int32_t percentComplete = 0;
    // Compared exactly by operator==, and a NaN would make a drive unequal even to itself.
    float rapidParityPercentComplete = 0;
    LogicalVolumeType type = LogicalVolumeType::Data;
    // The default 0 looks like any other number, so let type decide whether this field counts.
    std::uint16_t relatedLun = 0;
    std::uint16_t cacheState = 0;
    std::int32_t accelerator = 0;
    std::int32_t ssdPathStatus = 0;
    std::optional<std::int32_t> encryptionStatus;

    bool operator==(const LogicalDrive&) const = default;
};

}  // namespace readings
}  // namespace ZOK
