/*
 * Pairs the codes of the storage enumerations with display texts, in tables that can be built at
 * compile time. The namesOf() overloads are chosen by the type of their unnamed argument, whose
 * value plays no part. nameOf() picks the overload for its Code, keeps the table as a constant and
 * searches it for the code. A further enumeration thus needs only its own namesOf() to work with
 * nameOf().
 */
#pragma once

#include <array>

#include "arraydata/Codes.h"

namespace ZOK {

// One table row. The text points to a string literal, which lives as long as the program, so
// nameOf() can hand it out without a copy.
template <class Code>
struct CodeName {
    Code code;
    const char* text;
};

/// What each code is called, in texts for people and in server descriptions.
constexpr auto namesOf(ControllerOperationalStatus) {
    using enum ControllerOperationalStatus;
    // The row type is spelled out because it cannot be deduced from nested braces, while the
    // number of rows is. The using declaration ends with the function, so names such as Unknown
    // and Failed do not clash between tables.
    return std::to_array<CodeName<ControllerOperationalStatus>>({
        {Unknown, "Unknown"},
        {Ok, "OK"},
        {Degraded, "Degraded"},
        {Failed, "Failed"},
        {Unavailable, "Unavailable"},
    });
}

constexpr auto namesOf(ControllerStatus) {
    using enum ControllerStatus;
    // Other is a code of its own and has its own text, apart from Unknown.
    return std::to_array<CodeName<ControllerStatus>>(
        {{Unknown, "Unknown"}, {Other, "Other"}, {Ok, "OK"}, {Failed, "Failed"}});
}

constexpr auto namesOf(ControllerType) {
    using enum ControllerType;
    // Abbreviations are in capitals here, unlike the enumerators, so the text cannot be had from
    // the enumerator's name.
    return std::to_array<CodeName<ControllerType>>(
        {{Unknown, "Unknown"}, {Scsi, "SCSI"}, {Sas, "SAS"}, {Sata, "SATA"}});
}

constexpr auto namesOf(BatteryStatus) {
    using enum BatteryStatus;
    return std::to_array<CodeName<BatteryStatus>>(
        {{Unknown, "Unknown"}, {Ok, "OK"}, {Failed, "Failed"}, {Charging, "Charging"}});
}

constexpr auto namesOf(CacheStatus) {
    using enum CacheStatus;
    // The two disabled states keep separate texts, so a reader can tell a passing condition from a
    // lasting one.
    return std::to_array<CodeName<CacheStatus>>({
        {Unknown, "Unknown"},
        {Ok, "OK"},
        {TemporarilyDisabled, "Temporarily Disabled"},
        {PermanentlyDisabled, "Permanently Disabled"},
        {Failed, "Failed"},
    });
}

constexpr auto namesOf(Presence) {
    using enum Presence;
    return std::to_array<CodeName<Presence>>({{Unknown, "Unknown"}, {Present, "Present"}, {Absent, "Absent"}});
}

constexpr auto namesOf(Priority) {
    using enum Priority;
    return std::to_array<CodeName<Priority>>({{Unknown, "Unknown"}, {Low, "Low"}, {Medium, "Medium"}, {High, "High"}});
}

constexpr auto namesOf(EncryptionCheck) {
    using enum EncryptionCheck;
    // NotRun is kept apart from Failed: a check that did not take place is not shown as a failure.
    return std::to_array<CodeName<EncryptionCheck>>(
        {{Unknown, "Unknown"}, {Ok, "OK"}, {NotRun, "Not Run"}, {Failed, "Failed"}});
}

constexpr auto namesOf(LicenseStatus) {
    using enum LicenseStatus;
    return std::to_array<CodeName<LicenseStatus>>({
        {Unknown, "Unknown"},
        {Ok, "OK"},
        {DuplicateFeature, "Duplicate Feature"},
        {Expired, "Expired"},
        {HardwareMismatch, "Hardware Mismatch"},
        {InvalidKey, "Invalid Key"},
        {UnsupportedKey, "Unsupported Key"},
        {SerialNumberMismatch, "Serial Number Mismatch"},
    });
}

constexpr auto namesOf(EnclosureStatus) {
    using enum EnclosureStatus;
    return std::to_array<CodeName<EnclosureStatus>>(
        {{Unknown, "Unknown"}, {Ok, "OK"}, {Degraded, "Degraded"}, {Failed, "Failed"}});
}

constexpr auto namesOf(FanStatus) {
    using enum FanStatus;
    // There is no row for an unknown state; any code besides these three gets "Unknown" from the
    // fallback in nameOf().
    return std::to_array<CodeName<FanStatus>>({{Ok, "OK"}, {Degraded, "Degraded"}, {Failed, "Failed"}});
}

constexpr auto namesOf(PowerSupplyStatus) {
    using enum PowerSupplyStatus;
    // Without an Unknown row here either, unlisted codes depend on the same fallback.
    return std::to_array<CodeName<PowerSupplyStatus>>(
        {{NotRedundant, "Not Redundant"}, {Ok, "OK"}, {Failed, "Failed"}});
}

constexpr auto namesOf(TempSensorStatus) {
    using enum TempSensorStatus;
    return std::to_array<CodeName<TempSensorStatus>>({{Ok, "OK"}, {Degraded, "Degraded"}, {Failed, "Failed"}});
}

constexpr auto namesOf(DuplexLocation) {
    using enum DuplexLocation;
    // NonDuplex is a listed answer, whereas a code outside the table is shown as "Unknown".
    return std::to_array<CodeName<DuplexLocation>>({{NonDuplex, "Non Duplex"}, {Top, "Top"}, {Bottom, "Bottom"}});
}

constexpr auto namesOf(PathStatus) {
    using enum PathStatus;
    return std::to_array<CodeName<PathStatus>>({
        {Unknown, "Unknown"},
        {Active, "Active"},
        {Passive, "Passive"},
        {Disabled, "Disabled"},
        {Failed, "Failed"},
    });
}

constexpr auto namesOf(DiskStatus) {
    using enum DiskStatus;
    // Unknown and UnknownExtended have different texts, so the two remain distinct in output. The
    // same holds for Failed, OnePathFailed and AllPathsFailed.
    return std::to_array<CodeName<DiskStatus>>({
        {Unknown, "Unknown"},
        {Ok, "OK"},
        {PredictiveFailure, "Predictive Failure"},
        {Failed, "Failed"},
        {AllPathsFailed, "All Paths Failed"},
        {EraseQueued, "Erase Queued"},
        {Erasing, "Erasing"},
        {EraseCompleted, "Erase Completed"},
        {OnePathFailed, "One Path Failed"},
        {UnknownExtended, "Unknown Extended"},
        {Rebuilding, "Rebuilding"},
        {WornOut, "Worn Out"},
        {NotAuthenticated, "Not Authenticated"},
    });
}

constexpr auto namesOf(DiskConfiguration) {
    using enum DiskConfiguration;
    return std::to_array<CodeName<DiskConfiguration>>(
        {{Unknown, "Unknown"}, {Unassigned, "Unassigned"}, {Data, "Data"}, {Spare, "Spare"}});
}

constexpr auto namesOf(DiskInterface) {
    using enum DiskInterface;
    // The rows are in another order than those of ControllerType, which does no harm: the search
    // compares codes and does not use positions.
    return std::to_array<CodeName<DiskInterface>>({{Unknown, "Unknown"}, {Scsi, "SCSI"}, {Sata, "SATA"}, {Sas, "SAS"}});
}

constexpr auto namesOf(SSDWearStatus) {
    using enum SSDWearStatus;
    // "Worn Out" is also a text of DiskStatus, so a text identifies a code only together with its
    // enumeration.
    return std::to_array<CodeName<SSDWearStatus>>({
        {Unknown, "Unknown"},
        {Ok, "OK"},
        {LifeLow, "Life Low"},
        {LifeVeryLow, "Life Very Low"},
        {LifeCritical, "Life Critical"},
        {WornOut, "Worn Out"},
    });
}

constexpr auto namesOf(CarrierAuthStatus) {
    using enum CarrierAuthStatus;
    return std::to_array<CodeName<CarrierAuthStatus>>(
        {{Unknown, "Unknown"}, {Failed, "Failed"}, {Authenticated, "Authenticated"}, {Other, "Other"}});
}

constexpr auto namesOf(LogicalDriveStatus) {
    using enum LogicalDriveStatus;
    // Each queued state has a row beside that of the running one, such as EraseQueued and Erasing
    // or ParityQueued and InitializingParity. Rows are matched by code, so a new one may go
    // anywhere in the list.
    return std::to_array<CodeName<LogicalDriveStatus>>({
        {Unknown, "Unknown"},
        {Ok, "OK"},
        {Failed, "Failed"},
        {DisksFailed, "Disks Failed"},
        {DiskMisconnected, "Disk Misconnected"},
        {Expanding, "Expanding"},
        {Overheating, "Overheating"},
        {ShutDown, "Shut Down"},
        {Recovering, "Recovering"},
        {Unconfigured, "Unconfigured"},
        {Unavailable, "Unavailable"},
        {ExpansionQueued, "Expansion Queued"},
        {RebuildQueued, "Rebuild Queued"},
        {Rebuilding, "Rebuilding"},
        {WrongDiskReplaced, "Wrong Disk Replaced"},
        {Erasing, "Erasing"},
        {EraseQueued, "Erase Queued"},
        {PathFailed, "Path Failed"},
        {CacheLost, "Cache Lost"},
        {KeyMissing, "Key Missing"},
        {Encrypting, "Encrypting"},
        {Rekeying, "Rekeying"},
        {Verifying, "Verifying"},
        {Optimizing, "Optimizing"},
        {EncryptionQueued, "Encryption Queued"},
        {RekeyQueued, "Rekey Queued"},
        {InitializingParity, "Initializing Parity"},
        {ParityQueued, "Parity Queued"},
    });
}

constexpr auto namesOf(FaultTolerance) {
    using enum FaultTolerance;
    // The spelling is not uniform: Raid10 and Raid51 are written with a plus sign, "RAID 1+0" and
    // "RAID 5+1", but Raid50 and Raid60 without one. Code that compares these texts has to use
    // them exactly as they stand.
    return std::to_array<CodeName<FaultTolerance>>({
        {Unknown, "Unknown"},
        {Raid0, "RAID 0"},
        {Raid1, "RAID 1"},
        {Raid10, "RAID 1+0"},
        {Raid4, "RAID 4"},
        {Raid5, "RAID 5"},
        {Raid51, "RAID 5+1"},
        {Raid6, "RAID 6"},
        {Raid50, "RAID 50"},
        {Raid60, "RAID 60"},
        {Raid1Triple, "RAID 1 Triple"},
        {Raid10Triple, "RAID 1+0 Triple"},
    });
}

constexpr auto namesOf(LogicalVolumeType) {
    using enum LogicalVolumeType;
    // Cache and Cached differ by one letter and are separate codes; a mix-up would still compile.
    return std::to_array<CodeName<LogicalVolumeType>>(
        {{Unknown, "Unknown"}, {Data, "Data"}, {Cache, "Cache"}, {Cached, "Cached"}});
}

// Returns the text of the first row with the given code, and never null. For FanStatus::Degraded
// it passes the row for Ok, matches the second and returns "Degraded".
template <class Code>
const char* nameOf(Code code) {
    // Code{} serves only to choose the overload, so it does not matter whether zero is a listed
    // code. Being static and constexpr, the table exists once for each Code and is not rebuilt on
    // each call.
    static constexpr auto names = namesOf(Code{});
    for (const CodeName<Code>& name : names) {
        if (name.code == code) {
            return name.text;
        }
    }
    // A number cast to Code that matches no row ends here. The result reads the same as that of a
    // listed Unknown, so a caller cannot tell the two apart by the text.
    return "Unknown";
}

}  // namespace ZOK
