/*
 * Checks how logical drives appear to clients as volumes, settings, redundancy sets and the links
 * between them. Tests start from a detailed pair of drives, from a row of drives that differ in
 * one field, or from a small description of their own, then compare what a Rig returns with
 * expected text. Some change the hardware afterwards and run a pass, since a volume's health and a
 * set's redundancy status follow the drive through passes. Expected values often differ from the
 * input, because numbers are cut to the width of their property or mapped to other codes.
 */
#include "support/Links.h"
#include "support/Rig.h"

using namespace support;

namespace {

constexpr const char* volumeClass = "ZOK_TAStorageVolume";
constexpr const char* settingClass = "ZOK_TAStorageSetting";
constexpr const char* setClass = "ZOK_TAStorageRedundancySet";

/// A mirror whose second disk a spare has replaced, with another spare left; and a drive without spares.
Json twoDrives() {
    // Four fields are larger than their properties can hold, so that the cut to 16 or 32 bits is
    // visible: accelerator 65539 becomes 3, ssdPathStatus 65540 becomes 4, encryptionStatus 65545
    // becomes 9, and stripeSize 4295229440 - 4294967296 becomes 262144. The leading space in " V
    // 1" shows that keys keep the serial number untrimmed. Disk numbers are the box times 1000
    // plus the bay, so 1003 is the disk 1:3.
    return Json::parse(R"({"controllers": [{
        "serialNumber": "C 1",
        "disks": [
            {"box": 1, "bay": 1}, {"box": 1, "bay": 2}, {"box": 1, "bay": 3}, {"box": 1, "bay": 4}, {"box": 1, "bay": 5}
        ],
        "logicalDrives": [
            {"serialNumber": " V 1", "tolerance": "RAID 1", "dataDisks": [1001, 1002], "spareDisks": [1003, 1004],
             "activeSpares": [{"spare": 1003, "replaces": 1002}],
             "osName": "disk0", "blockSize": 4096, "blocks": 5000000000, "stripeSize": 4295229440, "deleteable": true,
             "percentComplete": 42, "rapidParityPercentComplete": 12.5, "type": "Cache", "relatedLun": 7,
             "cacheState": 6, "accelerator": 65539, "ssdPathStatus": 65540, "encryptionStatus": 65545},
            {"serialNumber": "V2", "number": 12, "tolerance": "RAID 0", "dataDisks": [1005]}
        ]
    }]})");
}

/// A logical drive for each value of one field.
Json drivesWith(const char* field, const std::vector<int>& values) {
    // The value turns into a list with the first push_back, so callers must pass at least one
    // number; otherwise the field would hold null. The serial number repeats the value and so
    // labels the rows of tables that show the Name.
    Json drives;
    for (const int value : values) {
        drives.push_back({{"serialNumber", std::to_string(value)}, {field, value}});
    }
    return {{"controllers", {{{"logicalDrives", drives}}}}};
}

// Gives a reference into the hardware the rig works on, valid while the rig lives. Tests edit
// through it and then call pass() to let the volumes and sets catch up.
Json& firstController(Rig& rig) {
    return rig.hardware()["controllers"][0];
}

TEST(Volume, HasItsKeysAndProperties) {
    Rig rig(twoDrives());
    const LogCapture log;
    const auto volumes = rig.instances(volumeClass);

    EXPECT_EQ(keys(volumes.at(0).path), R"(
        SystemCreationClassName string "ZOK_TAArraySystem"
        CreationClassName string "ZOK_TAStorageVolume"
        SystemName string "C 1"
        DeviceID string " V 1"
    )");
    // The raw string needs its own delimiter, because the name "Logical Volume 1 (RAID 1)"
    // contains the characters that would end a plain one. That name shows the drive number plus
    // one: the first drive states no number and becomes 1, the second states 12 and becomes 13.
    EXPECT_EQ(text(volumes.at(0)), R"-(
        Accelerator uint16 3
        SystemCreationClassName string "ZOK_TAArraySystem"
        CreationClassName string "ZOK_TAStorageVolume"
        SystemName string "C 1"
        DeviceID string " V 1"
        Name string " V 1"
        NameFormat uint16 2
        ConsumableBlocks uint64 0
        BlockSize uint64 4096
        DeltaReservation uint8 0
        NumberOfBlocks uint64 5000000000
        IsBasedOnUnderlyingRedundancy boolean false
        FaultTolerance uint16 2
        ElementName string "Logical Volume 1 (RAID 1)"
        NoSinglePointOfFailure boolean true
        DataRedundancy uint16 2
        PackageRedundancy uint16 1
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Logical Disk is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        ExtentStatus uint16[] [2]
        OSName string "disk0"
        StripeSize uint32 262144
        Deleteable boolean true
        EncryptionStatus uint16 9
        RapidParityPercentComplete real32 12.5
        PercentComplete uint16 42
        LogicalVolumeType uint16 2
        RelatedLUN uint16 7
        CacheVolumeCacheState uint16 6
        SSDTarnPathStatus uint16 4
    )-");
    // The second drive leaves the optional fields out. Its name, cache and progress properties are
    // then absent, but EncryptionStatus is reported as 0, so the two kinds of default must not be
    // mixed up.
    EXPECT_EQ(text(volumes.at(1), {"ElementName", "OSName", "EncryptionStatus", "PercentComplete", "RelatedLUN",
                                   "CacheVolumeCacheState"}),
              R"-(
        ElementName string "Logical Volume 13 (RAID 0)"
        OSName absent
        EncryptionStatus uint16 0
        PercentComplete absent
        RelatedLUN absent
        CacheVolumeCacheState absent
    )-");
    // The logged number counts data disks and spares together: 2 + 2 for the first drive and 1 for
    // the second.
    EXPECT_TRUE(log.has("logical volume instance 0 last physicals 4"));
    EXPECT_TRUE(log.has("logical volume instance 1 last physicals 1"));
}

TEST(Volume, MapsTheDriveStatus) {
    // The list covers known codes and numbers beside them. Unlike for disks, a high number is not
    // taken as degraded by default: 32783 and 32793 come out as unknown, with a single
    // OperationalStatus and no second value.
    Rig rig(drivesWith("status", {-1,    1,     2,     3,     4,     5,     32767, 32768, 32772, 32776, 32777,
                                  32781, 32782, 32783, 32784, 32785, 32786, 32787, 32788, 32789, 32792, 32793}));

    // Codes fall into four groups: healthy (2, 5), degraded (3, 10), failed (6, 25) and unknown
    // (0, 0). Degraded rows and the failures 4, 32782 and 32784 also carry the raw status as a
    // second value with its own text, whereas 32787 and 32788 read as plainly healthy.
    // ExtentStatus is 11 for recovering, rebuild queued and rebuilding, and 2 for the others.
    EXPECT_EQ(table(rig.instances(volumeClass),
                    {"Name", "OperationalStatus", "HealthState", "ExtentStatus", "StatusDescriptions"}),
              R"(
        "-1" [0] 0 [2] ["Logical Disk Unknown"]
        "1" [0] 0 [2] ["Logical Disk Unknown"]
        "2" [2] 5 [2] ["Logical Disk is operating properly"]
        "3" [6] 25 [2] ["Logical Disk has failed."]
        "4" [6, 4] 25 [2] ["Logical Disk has failed.", "Logical Disk Extended Status: Disks Failed"]
        "5" [0] 0 [2] ["Logical Disk Unknown"]
        "32767" [0] 0 [2] ["Logical Disk Unknown"]
        "32768" [3, 32768] 10 [2] ["Logical Disk is degraded", "Logical Disk Extended Status: Disk Misconnected"]
        "32772" [3, 32772] 10 [11] ["Logical Disk is degraded", "Logical Disk Extended Status: Recovering"]
        "32776" [3, 32776] 10 [11] ["Logical Disk is degraded", "Logical Disk Extended Status: Rebuild Queued"]
        "32777" [3, 32777] 10 [11] ["Logical Disk is degraded", "Logical Disk Extended Status: Rebuilding"]
        "32781" [3, 32781] 10 [2] ["Logical Disk is degraded", "Logical Disk Extended Status: Path Failed"]
        "32782" [6, 32782] 25 [2] ["Logical Disk has failed.", "Logical Disk Extended Status: Cache Lost"]
        "32783" [0] 0 [2] ["Logical Disk Unknown"]
        "32784" [6, 32784] 25 [2] ["Logical Disk has failed.", "Logical Disk Extended Status: Key Missing"]
        "32785" [3, 32785] 10 [2] ["Logical Disk is degraded", "Logical Disk Extended Status: Encrypting"]
        "32786" [3, 32786] 10 [2] ["Logical Disk is degraded", "Logical Disk Extended Status: Rekeying"]
        "32787" [2] 5 [2] ["Logical Disk is operating properly"]
        "32788" [2] 5 [2] ["Logical Disk is operating properly"]
        "32789" [3, 32789] 10 [2] ["Logical Disk is degraded", "Logical Disk Extended Status: Encryption Queued"]
        "32792" [3, 32792] 10 [2] ["Logical Disk is degraded", "Logical Disk Extended Status: Parity Queued"]
        "32793" [0] 0 [2] ["Logical Disk Unknown"]
    )");
}

// The order of properties is part of what is checked. A plain failure (3) and a degraded drive
// with an extended status (32768) keep HealthState before the descriptions; failures with a second
// status value put it after them.
TEST(Volume, PutsHealthLastOnlyForFailuresWithAnExtendedStatus) {
    Rig rig(drivesWith("status", {0, 3, 4, 32768, 32782, 32784}));

    std::vector<std::string> healthLast;
    for (const auto& volume : rig.instances(volumeClass)) {
        // Comparing addresses gives the order of the properties, provided that operator[] returns
        // references into one contiguous sequence. If the instance kept its properties in separate
        // nodes, this comparison would mean nothing.
        if (&volume["HealthState"] > &volume["StatusDescriptions"]) {
            healthLast.push_back(volume["Name"].string());
        }
    }
    EXPECT_EQ(healthLast, (std::vector<std::string>{"4", "32782", "32784"}));
}

// FaultTolerance passes the raw number on as 16 bits, so -1 reads 65535. NoSinglePointOfFailure is
// true from 2 on, even for the unknown level 12, while both redundancy figures are absent for -1,
// 0 and 12, which have no known level.
TEST(Volume, HasTheRedundancyOfTheRaidLevel) {
    Rig rig(drivesWith("tolerance", {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    EXPECT_EQ(table(rig.instances(volumeClass),
                    {"FaultTolerance", "NoSinglePointOfFailure", "DataRedundancy", "PackageRedundancy"}),
              R"(
        65535 false absent absent
        0 false absent absent
        1 false 1 0
        2 true 2 1
        3 true 2 1
        4 true 1 1
        5 true 1 1
        6 true 2 1
        7 true 1 2
        8 true 1 2
        9 true 1 2
        10 true 2 1
        11 true 2 1
        12 true absent absent
    )");
}

TEST(Volume, FollowsItsDriveButKeepsTheFirstAcceleratorStatus) {
    Rig rig(twoDrives());
    // Both fields change in the same pass, so the result separates them: HealthState moves to 25
    // for the failure, while Accelerator stays at the 0 it had when the drive stated none.
    firstController(rig)["logicalDrives"][1].update({{"status", "Failed"}, {"accelerator", 2}});
    rig.pass();

    EXPECT_EQ(table({rig.only(volumeClass, "Name", "V2")}, {"HealthState", "Accelerator"}), "25 0");
}

// Identify takes its duration as a 32-bit number. The same value as 16 bits, or a method other
// than Identify, returns 17 without reaching the hardware, which is why three calls leave one
// journal entry.
TEST(Volume, IdentifyLightsItsOwnDisksAndSpares) {
    Rig rig(twoDrives());
    // The path is taken once and still works after the later pass, since its keys come from serial
    // numbers and class names that the pass does not change.
    const host::Path volume = rig.names(volumeClass).at(0);
    const auto call = [&](const char* method, const host::Value& duration) {
        return text(rig.invoke(volume, method, {{"Duration", duration}}).value);
    };

    EXPECT_EQ(call("Identify", std::uint32_t{5}), "uint32 0");
    EXPECT_EQ(call("Identify", std::uint16_t{5}), "uint32 17");
    EXPECT_EQ(call("Reset", std::uint32_t{5}), "uint32 17");
    const auto calls = rig.takeJournal("identify");
    ASSERT_EQ(calls.size(), 1U);
    // The hardware receives ten times the requested duration, so 5 becomes 50. Disks 1:1 and 1:2
    // hold the data and 1:3 and 1:4 are the spares; disk 1:5 belongs to the other drive and must
    // stay out.
    EXPECT_EQ(calls[0]["duration"], 50);
    EXPECT_EQ(calls[0]["disks"], Json({"1:1", "1:2", "1:3", "1:4"}));

    // A request that is valid but fails in the hardware returns 2, which keeps it apart from the
    // 17 of a rejected call.
    firstController(rig)["identify"] = "fails";
    rig.pass();
    EXPECT_EQ(call("Identify", std::uint32_t{5}), "uint32 2");
}

// Goal, maximum and minimum are the same figures, those of the drive's current level: 2 and 1 for
// RAID 1. The InstanceID is the class name, a hyphen and the untrimmed serial number, hence the
// space after the hyphen.
TEST(Setting, HasItsKeyAndProperties) {
    Rig rig(twoDrives());
    const auto setting = rig.instances(settingClass).at(0);

    EXPECT_EQ(keys(setting.path), R"(InstanceID string "ZOK_TAStorageSetting- V 1")");
    EXPECT_EQ(text(setting), R"(
        InstanceID string "ZOK_TAStorageSetting- V 1"
        ChangeableType uint16 0
        DeltaReservationGoal uint8 0
        DeltaReservationMax uint8 0
        DeltaReservationMin uint8 0
        ElementName string "RAID 1"
        NoSinglePointOfFailure boolean true
        DataRedundancyGoal uint16 2
        DataRedundancyMax uint16 2
        DataRedundancyMin uint16 2
        PackageRedundancyGoal uint16 1
        PackageRedundancyMax uint16 1
        PackageRedundancyMin uint16 1
    )");
}

// Levels 10 and 11 have redundancy figures on the volume, 2 and 1, but none on its setting,
// although the setting still names the level and reports no single point of failure. Level 0 has
// no figures either, and is named "Unknown".
TEST(Setting, StatesNoGoalsForTripleMirrors) {
    Rig rig(drivesWith("tolerance", {0, 1, 9, 10, 11}));

    EXPECT_EQ(table(rig.instances(settingClass),
                    {"ElementName", "NoSinglePointOfFailure", "DataRedundancyGoal", "PackageRedundancyMin"}),
              R"(
        "Unknown" false absent absent
        "RAID 0" false 1 0
        "RAID 60" true 1 2
        "RAID 1 Triple" true absent absent
        "RAID 1+0 Triple" true absent absent
    )");
}

TEST(RedundancySet, HasItsKeyAndProperties) {
    Rig rig(twoDrives());
    // Asking for a single set also checks that the second drive, which has no spares, gets none.
    const auto set = rig.only(setClass);

    EXPECT_EQ(keys(set.path), R"(InstanceID string "ZOK_TAStorageRedundancySet- V 1")");
    EXPECT_EQ(text(set), R"(
        InstanceID string "ZOK_TAStorageRedundancySet- V 1"
        ElementName string "Storage Redundancy Set"
        RedundancyStatus uint16 2
        LoadBalanceAlgorithm uint16 2
        MinNumberNeeded uint32 0
        MaxNumberSupported uint32 0
        TypeOfSet uint16[] [5]
    )");
}

// The set starts at 2 even though the hardware already says that no spare is available; building
// the rig does not evaluate the spares, the first pass does. A pass that finds the status
// unchanged must not log again.
TEST(RedundancySet, FollowsTheSparesFromTheFirstPassOnAndLogsEachChangeOnce) {
    Json hardware = twoDrives();
    hardware["controllers"][0]["logicalDrives"][0]["spareAvailable"] = false;
    Rig rig(hardware);
    const LogCapture log;
    const auto status = [&] { return rig.only(setClass)["RedundancyStatus"].number(); };
    EXPECT_EQ(status(), 2U);

    rig.pass();
    // The second pass sees the same hardware, so a message logged per pass rather than per change
    // would be counted twice below.
    rig.pass();
    EXPECT_EQ(status(), 4U);
    EXPECT_EQ(log.count("Redundancy State change, Old: 2 New: 4"), 1);

    // With indications on, the change is logged as sent. The text begins with "Send", which the
    // count for the earlier change did not ask for.
    rig.indicationsOn();
    firstController(rig)["logicalDrives"][0]["spareAvailable"] = true;
    rig.pass();
    EXPECT_EQ(status(), 2U);
    EXPECT_EQ(log.count("Send Redundancy State change, Old: 4 New: 2"), 1);
}

// DeviceNumber is the drive number as text without the added one, so the volume named 13 has "12"
// here. Extents are linked for data disks alone: the first volume keeps 1:2, although the spare
// 1:3 has replaced it, and no spare is listed.
TEST(VolumeAssociations, JoinAVolumeToItsControllerSettingAndDataDisks) {
    Rig rig(twoDrives());

    EXPECT_EQ(links(rig, {"ZOK_TAArraySystemStorageVolume", "ZOK_TASCSIProtocolControllerStorageVolume",
                          "ZOK_TAStorageVolumeStorageSetting", "ZOK_TAStorageExtentStorageVolume"}),
              R"-(
        ZOK_TAArraySystemStorageVolume
            GroupComponent=ZOK_TAArraySystem(C 1) PartComponent=ZOK_TAStorageVolume( V 1)
            GroupComponent=ZOK_TAArraySystem(C 1) PartComponent=ZOK_TAStorageVolume(V2)
        ZOK_TASCSIProtocolControllerStorageVolume
            Dependent=ZOK_TAStorageVolume( V 1) Antecedent=ZOK_TASCSIProtocolController(C 1) DeviceAccess=uint16(2) DeviceNumber=string("0")
            Dependent=ZOK_TAStorageVolume(V2) Antecedent=ZOK_TASCSIProtocolController(C 1) DeviceAccess=uint16(2) DeviceNumber=string("12")
        ZOK_TAStorageVolumeStorageSetting
            ManagedElement=ZOK_TAStorageVolume( V 1) SettingData=ZOK_TAStorageSetting(ZOK_TAStorageSetting- V 1) IsCurrent=uint16(1) IsDefault=uint16(1)
            ManagedElement=ZOK_TAStorageVolume(V2) SettingData=ZOK_TAStorageSetting(ZOK_TAStorageSetting-V2) IsCurrent=uint16(1) IsDefault=uint16(1)
        ZOK_TAStorageExtentStorageVolume
            Dependent=ZOK_TAStorageVolume( V 1) Antecedent=ZOK_TAStorageExtent(1:1)
            Dependent=ZOK_TAStorageVolume( V 1) Antecedent=ZOK_TAStorageExtent(1:2)
            Dependent=ZOK_TAStorageVolume(V2) Antecedent=ZOK_TAStorageExtent(1:5)
    )-");
}

// Both spares belong to the set, but just the active one, 1:3, points to the disk it replaces,
// 1:2. The set's members are the data disks, the replaced one included. The second drive adds no
// line, as it has no set.
TEST(VolumeAssociations, JoinSparesToTheirSetAndToTheDisksTheyReplace) {
    Rig rig(twoDrives());

    EXPECT_EQ(links(rig, {"ZOK_TASpareExtentStorageRedundancySet", "ZOK_TASpareExtentStorageExtent",
                          "ZOK_TAStorageRedundancySetStorageExtent"}),
              R"-(
        ZOK_TASpareExtentStorageRedundancySet
            Dependent=ZOK_TAStorageRedundancySet(ZOK_TAStorageRedundancySet- V 1) Antecedent=ZOK_TAStorageExtent(1:3)
            Dependent=ZOK_TAStorageRedundancySet(ZOK_TAStorageRedundancySet- V 1) Antecedent=ZOK_TAStorageExtent(1:4)
        ZOK_TASpareExtentStorageExtent
            Antecedent=ZOK_TAStorageExtent(1:3) Dependent=ZOK_TAStorageExtent(1:2)
        ZOK_TAStorageRedundancySetStorageExtent
            Collection=ZOK_TAStorageRedundancySet(ZOK_TAStorageRedundancySet- V 1) Member=ZOK_TAStorageExtent(1:1)
            Collection=ZOK_TAStorageRedundancySet(ZOK_TAStorageRedundancySet- V 1) Member=ZOK_TAStorageExtent(1:2)
    )-");
}

TEST(CachePair, JoinsTheVolumesThatClientsEnumerate) {
    // The drives state no numbers, and their positions from zero fit the links: relatedLun 1 leads
    // to "cached". The stray's 3 is the position of "plain", which exists but is of type Data, so
    // it forms no pair.
    Rig rig(R"({"controllers": [{"logicalDrives": [
        {"serialNumber": "cache", "type": "Cache", "relatedLun": 1},
        {"serialNumber": "cached", "type": "Cached"},
        {"serialNumber": "stray", "type": "Cache", "relatedLun": 3},
        {"serialNumber": "plain", "type": "Data"}
    ]}]})");
    const auto volumes = rig.instances(volumeClass);

    // RelatedLUN is present for both cache types, so "cached" reads 0 though it states none, while
    // a data volume leaves it absent. The 0 does not produce a second link in the other direction.
    EXPECT_EQ(table(volumes, {"Name", "RelatedLUN"}), R"(
        "cache" 1
        "cached" 0
        "stray" 3
        "plain" absent
    )");
    EXPECT_EQ(links(rig, {"ZOK_TACacheVolumeStorageVolume"}), R"-(
        ZOK_TACacheVolumeStorageVolume
            Dependent=ZOK_TAStorageVolume(cached) Antecedent=ZOK_TAStorageVolume(cache)
    )-");
    // Following the link from the cache volume must return an instance equal in full to the
    // enumerated one, not just one with the same keys.
    EXPECT_EQ(rig.associators(volumes.at(0).path, {.associationClass = "ZOK_TACacheVolumeStorageVolume"}),
              std::vector{volumes.at(1)});
}

}  // namespace
