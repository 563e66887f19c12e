/*
 * Checks what the storage provider shows of enclosures: the enclosure itself, its processor and
 * firmware, the drive cage and the locations. The tests on the full server compare whole instances
 * as text, with the keys of each path against the properties of the same names. The others use
 * short JSON servers to try port letters, status codes, duplex positions and absent details, and
 * mostly compare a few columns over several enclosures.
 */
#include "Servers.h"

using namespace support;

namespace {

TEST(Enclosure, HasItsPropertiesAndALocation) {
    Rig rig(fullServer(), storageOnly);
    const auto enclosure = rig.only("ZOK_TAStorageEnclosure");
    EXPECT_EQ(keys(enclosure.path), text(enclosure, {"CreationClassName", "Tag"}));
    // The tag ends in 2 while the names say "Box 4". As the two numbers differ, a mix-up between
    // them would be noticed.
    EXPECT_EQ(text(enclosure), R"(
        CreationClassName string "ZOK_TAStorageEnclosure"
        Tag string "1-2"
        SerialNumber string "ENC 1"
        ElementName string "Port 1E,2E Box 4"
        Name string "Port 1E,2E Box 4"
        Manufacturer string "Shelfworks"
        Model string "Shelf 25"
        PartNumber string "N/A"
        Version string "N/A"
        Description string "Tarn Array Enclosure Physical Package"
        RemovalConditions uint16 2
        Location uint16 2
    )");
    const auto location = rig.only("ZOK_TAStorageEnclosureLocation");
    EXPECT_EQ(keys(location.path), text(location, {"Name", "PhysicalPosition"}));
    EXPECT_EQ(text(location), R"(
        Name string "ZOK_TAStorageEnclosureLocation"
        PhysicalPosition string "1-2"
        Caption string "Port 1E,2E Box 4"
        Description string "Port 1E,2E Box 4"
        ElementName string "Port 1E,2E Box 4"
        ElementLocationTag string "External"
        ElementLocationTagDesc uint16 19
    )");
}

TEST(Enclosure, IsInsideOrOutsideByTheLettersOfItsPorts) {
    // The box number 4294967295 is the largest that 32 bits hold, and it must appear in the tag as
    // it is, not as -1.
    Rig rig(serverOf(R"([
        {"enclosures": [{"box": 1, "paths": ["1I"]}, {"box": 2, "paths": ["1E", "2I"]}]},
        {"enclosures": [{"box": 1, "paths": ["1X"]}, {"box": 4294967295, "paths": ["1i", "2e"]}]}
    ])"),
            storageOnly);
    EXPECT_EQ(table(rig.instances("ZOK_TAStorageEnclosure"), {"Tag", "Location"}), R"(
        "1-1" 1
        "1-2" 1
        "2-1" 2
        "2-4294967295" 0
    )");
    // The location tells the same in words: 1 is "Internal", 2 is "External" and 0 is "Unknown".
    EXPECT_EQ(table(rig.instances("ZOK_TAStorageEnclosureLocation"), {"ElementLocationTag"}), R"(
        "Internal"
        "Internal"
        "External"
        "Unknown"
    )");
}

TEST(EnclosureProcessor, HasItsPropertiesAndFirmware) {
    Rig rig(fullServer(), storageOnly);
    const auto processor = rig.only("ZOK_TAStorageEnclosureProcessor");
    EXPECT_EQ(keys(processor.path), text(processor, {"CreationClassName", "Name"}));
    EXPECT_EQ(text(processor), R"(
        CreationClassName string "ZOK_TAStorageEnclosureProcessor"
        Name string "1-2"
        NameFormat string "Other"
        ElementName string "Port 1E,2E Box 4"
        IdentifyingDescriptions string[] ["Other Vendor Specific Name"]
        OtherIdentifyingInfo string[] ["1E,2E:4"]
        HealthState uint16 5
        OperationalStatus uint16[] [2, 32770, 32775, 32777]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        Dedicated uint16[] [2]
        OtherDedicatedDescriptions string[] ["SDE"]
    )");
    const auto firmware = rig.only("ZOK_TAEnclosureFirmware");
    EXPECT_EQ(keys(firmware.path), text(firmware, {"InstanceID"}));
    // ElementName is the enclosure's model here, unlike Caption and Name, which hold the fixed
    // title. From "3.14.1" only 3 and 14 become numbers.
    EXPECT_EQ(text(firmware), R"(
        InstanceID string "CVQ:ZOK_TAEnclosureFirmware-1-2"
        Caption string "Storage Enclosure Processor Firmware"
        Name string "Storage Enclosure Processor Firmware"
        Description string "Storage Enclosure Processor Firmware"
        Manufacturer string "Shelfworks"
        Classifications uint16[] [10]
        ClassificationDescriptions string[] ["Storage Enclosure Processor Firmware"]
        VersionString string "3.14.1"
        MajorVersion uint16 3
        MinorVersion uint16 14
        IsEntity boolean true
        ElementName string "Shelf 25"
        TargetTypes string[] ["Shelf 25"]
        IdentityInfoType string[] ["CIM:SoftwareFamily", "CVQ:SoftwareCategory"]
        IdentityInfoValue string[] ["CVQ:Shelf 25", "Storage Device"]
    )");
}

TEST(EnclosureProcessor, MapsTheOverallStatusAndPassesOnTheOthers) {
    Rig rig(serverOf(R"([{"enclosures": [
        {"box": 1, "status": 3}, {"box": 2, "status": 6}, {"box": 3, "status": 5, "fan": 65537, "temperature": -1}
    ]}])"),
            storageOnly);
    // Only the first value is mapped, and HealthState follows it: 3 gives 10, 6 gives 20, and 5 is
    // unknown and gives 0 for both. The rest are passed on, cut to 16 bits: a fan of 65537 becomes
    // 1 and a temperature of -1 becomes 65535.
    EXPECT_EQ(table(rig.instances("ZOK_TAStorageEnclosureProcessor"), {"HealthState", "OperationalStatus"}), R"(
        10 [3, 32769, 32774, 32777]
        20 [6, 32769, 32774, 32777]
        0 [0, 1, 32774, 65535]
    )");
}

TEST(DriveCage, HasItsPropertiesAndALocation) {
    Rig rig(fullServer(), storageOnly);
    const auto cage = rig.only("ZOK_TADriveCage");
    EXPECT_EQ(keys(cage.path), text(cage, {"CreationClassName", "Tag"}));
    // The cage shares the enclosure's number but puts its class name before it in the tag. Its
    // Name is the serial number, where the enclosure uses port and box.
    EXPECT_EQ(text(cage), R"(
        CreationClassName string "ZOK_TADriveCage"
        Tag string "ZOK_TADriveCage-1-2"
        SerialNumber string "ENC 1"
        Name string "ENC 1"
        ElementName string "Port: 1E,2E"
        Manufacturer string "Shelfworks"
        Model string "Shelf 25"
        PartNumber string "N/A"
        Version string "N/A"
        Description string "Tarn Array Drive Cage"
        RemovalConditions uint16 2
        BackplaneSpeed uint16 12
        DriveBays uint32 25
        DuplexLocation uint16 1
    )");
    const auto location = rig.only("ZOK_TADriveCageLocation");
    EXPECT_EQ(keys(location.path), text(location, {"Name", "PhysicalPosition"}));
    // The two lists run in parallel: LocationInfoDesc has one 13 for each path in
    // LocationInformation.
    EXPECT_EQ(text(location), R"(
        Name string "ZOK_TADriveCageLocation"
        PhysicalPosition string "1-2"
        Caption string "Drive Cage"
        Description string "Drive Cage"
        ElementName string "Drive Cage"
        ElementLocationTag string "Duplex Top"
        ElementLocationTagDesc uint16 22
        LocationInformation string[] ["1E", "2E"]
        LocationInfoDesc uint16[] [13, 13]
    )");
}

TEST(DriveCage, NamesTheDuplexPositionsThatItKnows) {
    Rig rig(
        serverOf(R"([{"enclosures": [{"box": 1, "duplex": 0}, {"box": 2, "duplex": 2}, {"box": 3, "duplex": 3}]}])"),
        storageOnly);
    // An unknown position such as 3 loses its tag but keeps the description code 22, so the two
    // properties do not come and go together.
    EXPECT_EQ(table(rig.instances("ZOK_TADriveCageLocation"), {"ElementLocationTag", "ElementLocationTagDesc"}), R"(
        "Non Duplex" 22
        "Duplex Bottom" 22
        absent 22
    )");
}

TEST(Enclosure, DoesWithoutWhatTheHardwareDoesNotTell) {
    Rig rig(serverOf(R"([{"enclosures": [{"firmwareVersion": "2.x"}]}])"), storageOnly);
    const std::vector<std::string> label{"SerialNumber", "Name", "Manufacturer", "Model"};
    // The same gaps are filled differently. The enclosure writes "N/A" for an unknown manufacturer
    // or model, while the cage leaves both out; the cage's Name is "N/A" because it follows the
    // serial number.
    EXPECT_EQ(table(rig.instances("ZOK_TAStorageEnclosure"), label), R"("N/A" "" "N/A" "N/A")");
    EXPECT_EQ(table(rig.instances("ZOK_TADriveCage"), label), R"("N/A" "N/A" absent absent)");
    // Without any paths both lists are present but empty, not absent.
    EXPECT_EQ(text(rig.only("ZOK_TADriveCageLocation"), {"LocationInformation", "LocationInfoDesc"}), R"(
        LocationInformation string[] []
        LocationInfoDesc uint16[] []
    )");
    // "2.x" stays as text only, and even its leading 2 does not become a MajorVersion. Without a
    // model, ElementName, TargetTypes and the identity lists are gone too, whereas a disk's
    // firmware would keep TargetTypes with an empty string.
    EXPECT_EQ(textWithout(rig.only("ZOK_TAEnclosureFirmware"),
                          {"InstanceID", "Caption", "Name", "Description", "ClassificationDescriptions"}),
              R"(
        Classifications uint16[] [10]
        VersionString string "2.x"
        IsEntity boolean true
    )");
}

}  // namespace
