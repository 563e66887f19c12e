/*
 * Checks what the storage provider shows of physical disks: the drive, its package and location,
 * the firmware of disk and carrier, and the statistics. Each test builds a rig from the full
 * server or from a short piece of JSON, takes instances from it and compares them as text, so a
 * missing, additional or changed property shows up. The full server covers the complete property
 * lists, while the short servers cover fallbacks, status codes and values at the edge of their
 * range. Identify is the one method invoked, and its effect is read from the rig's journal.
 */
#include "Servers.h"

using namespace support;

namespace {

TEST(DiskDrive, HasItsKeysAndProperties) {
    Rig rig(fullServer(), storageOnly);
    const auto drive = rig.only("ZOK_TADiskDrive");
    // The keys in the path must match the properties of the same names, or a client could not find
    // the instance by what it reads from it.
    EXPECT_EQ(keys(drive.path),
              text(drive, {"SystemCreationClassName", "CreationClassName", "SystemName", "DeviceID"}));
    // DeviceID joins model and serial number with the blanks taken out, so "MOD X" and " AB C1 "
    // give "MODX-ABC1", whereas Name keeps the serial number with its blanks. The 5000000000
    // power-on hours do not fit into 32 bits and so prove that the full width is kept.
    EXPECT_EQ(text(drive), R"(
        SystemCreationClassName string "ZOK_TAArraySystem"
        CreationClassName string "ZOK_TADiskDrive"
        SystemName string "CTL1"
        DeviceID string "MODX-ABC1"
        Name string " AB C1 "
        ElementName string "Port 1E,2E Box 4 Bay 5"
        EncryptionStatus uint16 6
        IsSanitizeEraseSupported boolean false
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Physical Disk is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        TotalPowerOnHours uint64 5000000000
        DriveConfiguration uint16 2
        DriveHasMNPData boolean true
        DriveInterface uint16 3
        DrivePlacement uint16 1
        DriveRotationalSpeed uint32 15000
        NegotiatedDataWidth uint32 4
        NegotiatedSpeed uint64 12000000000
        TarnDriveCarrierAuthStatus uint16 2
    )");
}

TEST(DiskDrive, ShowsEraseWearAndCarrierDetailsWhereItHasThem) {
    // The two disks differ in what decides the optional properties. The first has wear data and
    // sits on a controller with carrier authentication; the second has neither, though it does
    // report a carrier status.
    Rig rig(serverOf(R"([
        {"carrierAuthentication": true, "disks": [
            {"serialNumber": "SSD", "powerOnHours": 90, "erase": {"sanitize": true, "cryptoScramble": true},
             "wear": {"status": 2, "enduranceUsed": 63, "lifeRemaining": -1},
             "carrier": {"status": 3, "otherStatus": "No answer"}}]},
        {"disks": [
            {"serialNumber": "HDD", "erase": {"sanitize": true, "block": true}, "carrier": {"status": 3}}]}
    ])"),
            storageOnly);
    // With wear data, the 90 power-on hours appear as SSDTotalPowerOnHours instead of
    // TotalPowerOnHours. A remaining life of -1 is not left out but comes through as the unsigned
    // 64-bit value 18446744073709551615. The carrier's own text is shown beside its status 3.
    EXPECT_EQ(textWithout(rig.only("ZOK_TADiskDrive", "Name", "SSD"),
                          {"SystemCreationClassName", "CreationClassName", "SystemName", "DeviceID", "Name",
                           "ElementName", "OperationalStatus", "StatusDescriptions", "EnabledDefault", "EnabledState",
                           "DriveConfiguration", "DriveInterface", "DrivePlacement", "DriveRotationalSpeed",
                           "NegotiatedDataWidth", "NegotiatedSpeed"}),
              R"(
        EncryptionStatus uint16 0
        IsSanitizeEraseSupported boolean true
        IsCryptoScrambleEraseSupported boolean true
        IsBlockEraseSupported boolean false
        IsOverWriteEraseSupported boolean false
        HealthState uint16 5
        RequestedState uint16 12
        SSDTotalPowerOnHours uint64 90
        SSDPercentageEnduranceUsed uint64 63
        SSDLifeRemaining uint64 18446744073709551615
        SSDWearStatus uint16 2
        DriveHasMNPData boolean false
        TarnDriveCarrierAuthStatus uint16 3
        OtherTarnDriveCarrierAuthStatus string "No answer"
    )");
    // The carrier status 3 given for this disk must not appear, because its controller does not
    // have carrier authentication.
    EXPECT_EQ(text(rig.only("ZOK_TADiskDrive", "Name", "HDD"),
                   {"IsBlockEraseSupported", "IsOverWriteEraseSupported", "TarnDriveCarrierAuthStatus",
                    "OtherTarnDriveCarrierAuthStatus"}),
              R"(
        IsBlockEraseSupported boolean true
        IsOverWriteEraseSupported boolean false
        TarnDriveCarrierAuthStatus absent
        OtherTarnDriveCarrierAuthStatus absent
    )");
}

TEST(DiskDrive, MapsEachStatus) {
    // Two codes depend on more than the disk's status, so each is tried on both controllers. The
    // first has disks with wear data but no carrier authentication; the second has it the other
    // way round.
    Json server = serverOf(R"([
        {"disks": [{"bay": 1, "status": 32774, "wear": {}}, {"bay": 2, "status": 32775, "wear": {}}]},
        {"carrierAuthentication": true, "disks": []}
    ])");
    Json& disks = server["controllers"][1]["disks"];
    // The bay is the number of disks already in the list, 0 to 15, which gives every disk a place
    // of its own. They have no serial numbers, so the place is what tells them apart.
    for (const int status : {1, 2, 3, 4, 32768, 32769, 32770, 32771, 32772, 32773, 32775, 32774, 0, -1, 5, 32776}) {
        disks.push_back({{"bay", disks.size()}, {"status", status}});
    }
    Rig rig(server, storageOnly);
    const auto drives = rig.instances("ZOK_TADiskDrive");
    // Code 32774 is a wear-out on the first controller and unknown on the second, where the disks
    // have no wear data; 32775 is unknown on the first and a failed authentication on the second.
    // Statuses 4 and 32771 both show 32771 as their second value, but the first value, 6 or 3, and
    // the texts differ. The five unknown rows at the end belong to 32774, 0, -1, 5 and 32776.
    EXPECT_EQ(table(drives, {"HealthState", "OperationalStatus", "StatusDescriptions"}),
              R"(
        10 [5, 32774] ["Physical Disk is predicted to fail.", "A Solid State wear out has occurred."]
        0 [0] ["Physical Disk Unknown"]

        5 [2] ["Physical Disk is operating properly"]
        10 [5] ["Physical Disk is predicted to fail."]
        25 [6] ["Physical Disk has failed."]
        25 [6, 32771] ["Physical Disk has failed.", "Physical Disk has had a failure on all of its paths."]
        10 [3, 32768] ["Physical Disk is degraded.", "Physical Disk has secure erase queued."]
        10 [3, 32769] ["Physical Disk is degraded.", "Physical Disk has secure erase in progress."]
        10 [3, 32770] ["Physical Disk is degraded.", "Physical Disk has completed secure erase."]
        10 [3, 32771] ["Physical Disk is degraded.", "Physical Disk has had a failure on one of its paths."]
        10 [3, 32772] ["Physical Disk is degraded.", "Physical Disk has unknown extended status."]
        5 [2, 32773] ["Physical Disk is operating properly", "Physical Disk data is being rebuilt."]
        10 [3, 32775] ["Physical Disk has Degraded.", )"
              R"("The physical drive was not able to be authenticated and could not be validated."]
        0 [0] ["Physical Disk Unknown"]
        0 [0] ["Physical Disk Unknown"]
        0 [0] ["Physical Disk Unknown"]
        0 [0] ["Physical Disk Unknown"]
        0 [0] ["Physical Disk Unknown"]
    )");
}

TEST(DiskDrive, IdentifyLightsItsOwnDiskAlone) {
    // The first controller has two disks, to show that only one of them is lit. The other two
    // controllers answer the request with a failure and with an exception.
    Rig rig(serverOf(R"([
        {"disks": [{"box": 1, "bay": 1, "serialNumber": "A"}, {"box": 1, "bay": 2, "serialNumber": "B"}]},
        {"identify": "fails", "disks": [{"serialNumber": "C"}]},
        {"identify": "throws", "disks": [{"serialNumber": "D"}]}
    ])"),
            storageOnly);
    const auto identify = [&](const char* serialNumber, const host::Value& duration) {
        const host::Path drive = rig.only("ZOK_TADiskDrive", "Name", serialNumber).path;
        return text(rig.invoke(drive, "Identify", {{"Duration", duration}}).value);
    };

    // The duration must arrive as a uint32. The same number as a uint16 is turned down with 17
    // rather than converted.
    EXPECT_EQ(identify("B", std::uint32_t{3}), "uint32 0");
    EXPECT_EQ(identify("A", std::uint16_t{3}), "uint32 17");
    // Read after both calls, the journal holds a single entry, so the refused call for disk A
    // never reached the controller. Disk B is named by box and bay as "1:2", and the duration of 3
    // has become 30.
    EXPECT_EQ(Json(rig.takeJournal("identify")),
              Json::parse(R"([{"kind": "identify", "controller": 1, "duration": 30, "disks": ["1:2"]}])"));

    // A failure reported by the controller gives 2. An exception gives 17 and must not escape from
    // the invocation.
    EXPECT_EQ(identify("C", std::uint32_t{3}), "uint32 2");
    EXPECT_EQ(identify("D", std::uint32_t{3}), "uint32 17");
}

TEST(Disk, IsKnownByItsPlaceOnlyWithoutASerialNumber) {
    // The empty first controller makes the disks belong to controller 2, so that its number can be
    // seen in the names. One disk has no serial number at all, the other has one made only of
    // blanks.
    Rig rig(serverOf(R"([{}, {"disks": [
        {"box": 3, "bay": 5, "model": "MOD X", "statistics": {}, "carrier": {}},
        {"box": 3, "bay": 6, "model": "MOD X", "statistics": {}, "carrier": {}, "serialNumber": "  "}
    ]}])"),
            storageOnly);
    // Without a serial number the ID is controller, box and bay: "2-3:5". A blank serial number
    // still counts as one, so the second disk gets its model and nothing after the dash, "MODX-",
    // and keeps the two blanks as its Name.
    EXPECT_EQ(table(rig.instances("ZOK_TADiskDrive"), {"DeviceID", "Name", "ElementName"}), R"(
        "2-3:5" "" "Bay 5"
        "MODX-" "  " "Bay 6"
    )");
    EXPECT_EQ(table(rig.instances("ZOK_TADiskPhysicalPackage"), {"Tag", "SerialNumber"}), R"(
        "ZOK_TADiskPhysicalPackage-2-3:5" absent
        "ZOK_TADiskPhysicalPackage-MODX-" "  "
    )");
    EXPECT_EQ(table(rig.instances("ZOK_TADiskDriveLocation"), {"PhysicalPosition"}), R"(
        "2-3:5"
        ""
    )");
    // For a disk without a serial number, the statistics are named by box and bay alone, without
    // the controller number that the drive's ID starts with.
    EXPECT_EQ(table(rig.instances("ZOK_TAMediaAccessStatData"), {"InstanceID"}), R"(
        "ZOK_TAMediaAccessStatData-3:5"
        "ZOK_TAMediaAccessStatData-MODX-"
    )");
    EXPECT_EQ(text(rig.only("ZOK_TADiskDriveFirmware")["InstanceID"]), R"(string "CVQ:ZOK_TADiskDriveFirmware-")");
}

TEST(DiskPackage, HasItsPropertiesAndALocation) {
    Rig rig(fullServer(), storageOnly);
    const auto package = rig.only("ZOK_TADiskPhysicalPackage");
    EXPECT_EQ(keys(package.path), text(package, {"CreationClassName", "Tag"}));
    EXPECT_EQ(text(package), R"(
        CreationClassName string "ZOK_TADiskPhysicalPackage"
        Tag string "ZOK_TADiskPhysicalPackage-MODX-ABC1"
        SerialNumber string " AB C1 "
        ElementName string "Port 1E,2E Box 4 Bay 5"
        Name string "Port 1E,2E Box 4 Bay 5"
        Manufacturer string "Spindle"
        Model string "MOD X"
        HotSwappable boolean true
        RemovalConditions uint16 4
        PartNumber string "N/A"
        Version string "N/A"
        Description string "Tarn Array Disk Drive Physical Package"
    )");
    // The position is the serial number without its blanks, not the DeviceID with the model in
    // front. The tag "5" is the bay, and the captions begin with the controller's model.
    const auto location = rig.only("ZOK_TADiskDriveLocation");
    EXPECT_EQ(keys(location.path), text(location, {"Name", "PhysicalPosition"}));
    EXPECT_EQ(text(location), R"(
        Name string "ZOK_TADiskDriveLocation"
        PhysicalPosition string "ABC1"
        Caption string "Tarn T40 Physical Drive - Port 1E,2E Box 4 Bay 5"
        Description string "Tarn T40 Physical Drive - Port 1E,2E Box 4 Bay 5"
        ElementName string "Tarn T40 Physical Drive - Port 1E,2E Box 4 Bay 5"
        ElementLocationTag string "5"
        ElementLocationTagDesc uint16 20
    )");
}

TEST(DiskFirmware, HasItsProperties) {
    Rig rig(fullServer(), storageOnly);
    const auto firmware = rig.only("ZOK_TADiskDriveFirmware");
    EXPECT_EQ(keys(firmware.path), text(firmware, {"InstanceID"}));
    // The version is split at its dots: "4.12.9" gives 4 and 12, and the last part is found only
    // in VersionString.
    EXPECT_EQ(text(firmware), R"(
        InstanceID string "CVQ:ZOK_TADiskDriveFirmware-ABC1"
        Caption string "Disk Drive Firmware"
        ElementName string "Disk Drive Firmware"
        Name string "Disk Drive Firmware"
        Description string "Disk Drive Firmware"
        IsEntity boolean true
        Manufacturer string "Spindle"
        Classifications uint16[] [10]
        ClassificationDescriptions string[] ["Disk Drive Firmware"]
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Disk Drive Firmware Status: OK"]
        HealthState uint16 5
        VersionString string "4.12.9"
        MajorVersion uint16 4
        MinorVersion uint16 12
        TargetTypes string[] ["MOD X"]
        IdentityInfoType string[] ["CIM:SoftwareFamily", "CVQ:SoftwareCategory"]
        IdentityInfoValue string[] ["CVQ:MOD X", "Storage Device"]
    )");
}

TEST(DiskFirmware, OfTheCarrierHasItsOwnTitlesAndRevisions) {
    Rig rig(fullServer(), storageOnly);
    // These properties are left out of both comparisons below, so a change to one of them on the
    // carrier's firmware would go unnoticed here.
    const std::vector<std::string> asForTheDisk{"Caption",
                                                "ElementName",
                                                "Description",
                                                "IsEntity",
                                                "Manufacturer",
                                                "Classifications",
                                                "ClassificationDescriptions",
                                                "OperationalStatus",
                                                "HealthState",
                                                "TargetTypes",
                                                "IdentityInfoType",
                                                "IdentityInfoValue"};
    // A carrier revision is a single number. It appears as MajorVersion and again as text, and
    // there is no MinorVersion.
    EXPECT_EQ(textWithout(rig.only("ZOK_TATarnDriveCarrierAppFirmware"), asForTheDisk), R"(
        InstanceID string "CVQ:ZOK_TATarnDriveCarrierAppFirmware-ABC1"
        Name string "Tarn Drive Carrier Application Firmware"
        StatusDescriptions string[] ["Tarn Drive Carrier Application Firmware Status: OK"]
        MajorVersion uint16 7
        VersionString string "7"
    )");
    EXPECT_EQ(textWithout(rig.only("ZOK_TATarnDriveCarrierBootldrFirmware"), asForTheDisk), R"(
        InstanceID string "CVQ:ZOK_TATarnDriveCarrierBootldrFirmware-ABC1"
        Name string "Tarn Drive Carrier Bootloader Firmware"
        StatusDescriptions string[] ["Tarn Drive Carrier Bootloader Firmware Status: OK"]
        MajorVersion uint16 11
        VersionString string "11"
    )");
}

TEST(Disk, DoesWithoutWhatTheHardwareDoesNotTell) {
    // The first disk has no firmware version and a carrier revision of -1. The second has a
    // version that does not start with a number, and no carrier.
    Rig rig(serverOf(R"([{"disks": [
        {"bay": 1, "serialNumber": "A", "hotSwappable": false, "carrier": {"application": -1}},
        {"bay": 2, "serialNumber": "B", "firmwareVersion": "SP4D"}
    ]}])"),
            storageOnly);
    // "SP4D" is passed on as text but yields no version numbers. An unknown model still leaves
    // TargetTypes in place with one empty string, while the identity lists are absent.
    EXPECT_EQ(table(rig.instances("ZOK_TADiskDriveFirmware"),
                    {"VersionString", "MajorVersion", "MinorVersion", "Manufacturer", "TargetTypes", "IdentityInfoType",
                     "IdentityInfoValue"}),
              R"(
        absent absent absent absent [""] absent absent
        "SP4D" absent absent absent [""] absent absent
    )");
    // There is one row because the second disk has no carrier. The -1 becomes 65535 when cut to 16
    // bits, while the text reads "0".
    EXPECT_EQ(table(rig.instances("ZOK_TATarnDriveCarrierAppFirmware"), {"MajorVersion", "VersionString"}),
              R"(65535 "0")");
    // A disk that says nothing about hot swapping counts as hot-swappable, with removal condition
    // 4; an explicit false gives 3.
    EXPECT_EQ(table(rig.instances("ZOK_TADiskPhysicalPackage"),
                    {"Manufacturer", "Model", "HotSwappable", "RemovalConditions"}),
              R"(
        absent absent false 3
        absent absent true 4
    )");
    EXPECT_EQ(text(rig.only("ZOK_TADiskDriveLocation", "PhysicalPosition", "A")["Caption"]),
              R"(string "UNKNOWN Physical Drive - Bay 1")");
}

TEST(DiskStatistics, HasEachCounterInItsPlace) {
    Rig rig(fullServer(), storageOnly);
    const auto statistics = rig.only("ZOK_TAMediaAccessStatData");
    EXPECT_EQ(keys(statistics.path), text(statistics, {"InstanceID"}));
    // The counters run from 1 to 23 without a repeat, so two that were swapped would show.
    EXPECT_EQ(text(statistics), R"(
        InstanceID string "ZOK_TAMediaAccessStatData-MODX-ABC1"
        SampleInterval datetime 00000000000000.000000:000
        ElementName string "Port 1E,2E Box 4 Bay 5"
        AbortedCommands uint64 1
        BadTargetErrors uint64 2
        ECCRecoveredReadErrors uint64 3
        FormatErrors uint64 4
        HardReadErrors uint64 5
        HardWriteErrors uint64 6
        HardwareErrors uint64 7
        HotPlugCount uint64 8
        MediaFailures uint64 9
        NotReadyErrors uint64 10
        OtherTimeOuts uint64 11
        SCSIBusFaults uint64 12
        SectorsRead uint64 13
        SectorsWritten uint64 14
        SeekCount uint64 15
        SeekErrors uint64 16
        SpinUpErrors uint64 17
        DRQTimeOuts uint64 18
        RetryRecoveredReadErrors uint64 19
        RetryRecoveredWriteErrors uint64 20
        FailedReadRecovers uint64 21
        FailedWriteRecovers uint64 22
        ServiceHours uint64 23
    )");
}

TEST(DiskStatistics, LeavesOutOnlyTheCountersThatAreNotReported) {
    // The largest 64-bit value stands for a counter that is not reported. Its neighbour, one less,
    // and zero are both real counts and must stay; counters missing from the JSON are left out as
    // well.
    Rig rig(serverOf(R"([{"disks": [{"statistics": {
        "formatErrors": 0, "sectorsRead": 18446744073709551614, "sectorsWritten": 18446744073709551615
    }}]}])"),
            storageOnly);
    EXPECT_EQ(textWithout(rig.only("ZOK_TAMediaAccessStatData"), {"InstanceID", "SampleInterval", "ElementName"}), R"(
        FormatErrors uint64 0
        SectorsRead uint64 18446744073709551614
    )");
}

}  // namespace
