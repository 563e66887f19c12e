#pragma once

#include <cstdint>

/// The codes that storage hardware reports. Firmware may report any other number too, and it is passed on as it is.
namespace ZOK {

// Controllers

/// The controller as a whole, with its cache and battery.
enum class ControllerOperationalStatus : std::int32_t {
    Unknown = 0,
    Ok = 1,
    Degraded = 2,
    Failed = 3,
    Unavailable = 4
};
/// The board alone.
enum class ControllerStatus : std::int32_t { Unknown = 0, Other = 1, Ok = 2, Failed = 3 };
enum class ControllerType : std::int32_t { Unknown = 0, Scsi = 1, Sas = 2, Sata = 3 };
enum class BatteryStatus : std::int32_t { Unknown = 0, Ok = 1, Failed = 2, Charging = 3 };
enum class CacheStatus : std::int32_t {
    Unknown = 0,
    Ok = 1,
    TemporarilyDisabled = 2,
    PermanentlyDisabled = 3,
    Failed = 4,
};
enum class Presence : std::int32_t { Unknown = 0, Present = 1, Absent = 2 };
enum class Priority : std::int32_t { Unknown = 0, Low = 1, Medium = 2, High = 3 };
/// The outcome of the encryption self-test, or of the check of the memory that holds the keys.
enum class EncryptionCheck : std::int32_t { Unknown = 0, Ok = 1, NotRun = 2, Failed = 3 };

enum class LicenseStatus : std::uint16_t {
    Unknown = 0,
    Ok = 2,
    DuplicateFeature = 0x8000,
    Expired = 0x8002,
    HardwareMismatch = 0x8003,
    InvalidKey = 0x8004,
    UnsupportedKey = 0x8005,
    SerialNumberMismatch = 0x8006,
};

// Enclosures and paths

enum class EnclosureStatus : std::int32_t { Unknown = 0, Ok = 2, Degraded = 3, Failed = 6 };
enum class FanStatus : std::int32_t { Ok = 0x8001, Degraded = 0x8002, Failed = 0x8003 };
enum class PowerSupplyStatus : std::int32_t { NotRedundant = 0x8005, Ok = 0x8006, Failed = 0x8007 };
enum class TempSensorStatus : std::int32_t { Ok = 0x8009, Degraded = 0x800A, Failed = 0x800B };
enum class DuplexLocation : std::int32_t { NonDuplex = 0, Top = 1, Bottom = 2 };
enum class PathStatus : std::int32_t { Unknown = 0, Active = 2, Passive = 3, Disabled = 4, Failed = 5 };

// Physical disks

enum class DiskStatus : std::int32_t {
    Unknown = 0,
    Ok = 1,
    PredictiveFailure = 2,
    Failed = 3,
    AllPathsFailed = 4,
    EraseQueued = 0x8000,  ///< The first of the extended statuses.
    Erasing = 0x8001,
    EraseCompleted = 0x8002,
    OnePathFailed = 0x8003,
    UnknownExtended = 0x8004,
    Rebuilding = 0x8005,
    WornOut = 0x8006,
    NotAuthenticated = 0x8007,
};
enum class DiskConfiguration : std::int32_t { Unknown = 0, Unassigned = 1, Data = 2, Spare = 3 };
enum class DiskInterface : std::int32_t { Unknown = 0, Scsi = 1, Sata = 2, Sas = 3 };
enum class SSDWearStatus : std::int32_t {
    Unknown = 0,
    Ok = 1,
    LifeLow = 2,
    LifeVeryLow = 3,
    LifeCritical = 4,
    WornOut = 5,
};
enum class CarrierAuthStatus : std::int32_t { Unknown = 0, Failed = 1, Authenticated = 2, Other = 3 };

// Logical drives

enum class LogicalDriveStatus : std::int32_t {
    Unknown = 0,
    Ok = 2,
    Failed = 3,
    DisksFailed = 4,  ///< Failed, because more disks failed than its fault tolerance allows.
    DiskMisconnected = 0x8000,
    Expanding = 0x8001,
    Overheating = 0x8002,
    ShutDown = 0x8003,
    Recovering = 0x8004,
    Unconfigured = 0x8005,
    Unavailable = 0x8006,
    ExpansionQueued = 0x8007,
    RebuildQueued = 0x8008,
    Rebuilding = 0x8009,
    WrongDiskReplaced = 0x800A,
    Erasing = 0x800B,
    EraseQueued = 0x800C,
    PathFailed = 0x800D,
    CacheLost = 0x800E,   ///< A failure.
    KeyMissing = 0x8010,  ///< A failure.
    Encrypting = 0x8011,
    Rekeying = 0x8012,
    Verifying = 0x8013,   ///< Healthy.
    Optimizing = 0x8014,  ///< Healthy.
    EncryptionQueued = 0x8015,
    RekeyQueued = 0x8016,
    InitializingParity = 0x8017,
    ParityQueued = 0x8018,
};
enum class FaultTolerance : std::int32_t {
    Unknown = 0,
    Raid0 = 1,
    Raid1 = 2,
    Raid10 = 3,
    Raid4 = 4,
    Raid5 = 5,
    Raid51 = 6,
    Raid6 = 7,
    Raid50 = 8,
    Raid60 = 9,
    Raid1Triple = 10,
    Raid10Triple = 11,
};
/// A Cache volume speeds up the Cached volume that it names as its related LUN.
enum class LogicalVolumeType : std::int32_t { Unknown = 0, Data = 1, Cache = 2, Cached = 3 };

}  // namespace ZOK
