/*
 * Checks what clients read about storage pools, their capabilities and the physical disks behind
 * them. Each test describes controllers and disks as JSON, builds a Rig on that and compares the
 * instances, keys or association links it returns with expected text. Many of the figures are
 * derived rather than copied, such as sums over disks or a status number spread over several
 * properties, so an edit to the shared description shifts the expectations of several tests.
 * Hardware changed after the rig is built shows up either at once or after the next completed
 * pass, depending on the property.
 */
#include "support/Links.h"
#include "support/Rig.h"

using namespace support;

namespace {

constexpr const char* primordialPoolClass = "ZOK_TAPrimordialPool";
constexpr const char* poolClass = "ZOK_TAStoragePool";
constexpr const char* capabilitiesClass = "ZOK_TAStorageCapabilities";
constexpr const char* extentClass = "ZOK_TAStorageExtent";

/// Two data disks, a spare and an unassigned disk: 4,096,000,006,000 bytes, of which 4,096,000,001,000 remain.
constexpr const char* oneController = R"({"controllers": [{
    "serialNumber": "C 1", "location": {"type": "PCI slot", "slot": 3}, "pciSlot": 3,
    "disks": [
        {"box": 1, "bay": 1, "blockSize": 100, "blocks": 10, "remainingBlocks": 1},
        {"box": 1, "bay": 2, "blockSize": 100, "blocks": 20, "remainingBlocks": 2},
        {"box": 1, "bay": 3, "blockSize": 100, "blocks": 30, "remainingBlocks": 7},
        {"box": 2, "bay": 11, "blockSize": 4096, "blocks": 1000000000, "remainingBlocks": 1000000000,
         "model": " Big Disk ", "serialNumber": " S 4 ", "paths": ["1I"], "powerOnHours": 77}
    ],
    "logicalDrives": [
        {"serialNumber": "V1", "dataDisks": [1001, 1002], "spareDisks": [1003], "consumedBytes": 100},
        {"serialNumber": "V2", "dataDisks": [1001, 1002], "consumedBytes": 5000000000}
    ]
}]})";

// Sizes are blockSize times blocks, summed over all four disks, the spare and the unassigned one
// included: 1000 + 2000 + 3000 + 4,096,000,000,000. The remainder sums remainingBlocks the same
// way: 100 + 200 + 700 + 4,096,000,000,000. Both results need more than 32 bits, so a narrower
// type in the calculation would show here.
TEST(Pools, CountTheSpaceOfAllDisks) {
    Rig rig(oneController);

    EXPECT_EQ(keys(rig.only(primordialPoolClass).path), R"(InstanceID string "ZOK_TAPrimordialPool-1")");
    EXPECT_EQ(text(rig.only(primordialPoolClass)), R"(
        InstanceID string "ZOK_TAPrimordialPool-1"
        ElementName string "Tarn Array in Slot 3: Primordial Pool"
        PoolID string "C 1"
        TotalManagedSpace uint64 4096000006000
        RemainingManagedSpace uint64 4096000001000
    )");
    // The array's pool repeats both sums of the primordial pool, although its drives list two data
    // disks and one spare. Its identifiers append the array's number to the controller's: 1-1 in
    // the InstanceID and "C 1:1" in the PoolID.
    EXPECT_EQ(keys(rig.only(poolClass).path), R"(InstanceID string "ZOK_TAStoragePool-1-1")");
    EXPECT_EQ(text(rig.only(poolClass)), R"(
        InstanceID string "ZOK_TAStoragePool-1-1"
        ElementName string "Tarn Array in Slot 3: Array 1"
        PoolID string "C 1:1"
        TotalManagedSpace uint64 4096000006000
        RemainingManagedSpace uint64 4096000001000
    )");
}

// An empty serial number still counts as read and gives "" or ":1", while a missing one leaves
// PoolID absent. InstanceID uses the controller's position instead, so it stays unique in both
// cases. Without disks the sums are 0 rather than absent.
TEST(Pools, HaveAPoolIdWheneverTheSerialNumberCanBeRead) {
    Rig rig(R"({"controllers": [{"serialNumber": ""}, {}]})");
    const std::vector<std::string> columns{"InstanceID", "PoolID", "TotalManagedSpace", "RemainingManagedSpace"};

    EXPECT_EQ(table(rig.instances(primordialPoolClass), columns), R"(
        "ZOK_TAPrimordialPool-1" "" 0 0
        "ZOK_TAPrimordialPool-2" absent 0 0
    )");
    EXPECT_EQ(table(rig.instances(poolClass), columns), R"(
        "ZOK_TAStoragePool-1-1" ":1" 0 0
        "ZOK_TAStoragePool-2-1" absent 0 0
    )");
}

TEST(Pools, TakeTheTotalFromTheSnapshotAndTheRemainderFromTheHardware) {
    Rig rig(oneController);
    // This is a reference into the rig's own hardware, so the edits below reach the rig without
    // building a new one.
    Json& controller = rig.hardware()["controllers"][0];
    const auto space = [&] { return table(rig.instances(poolClass), {"TotalManagedSpace", "RemainingManagedSpace"}); };

    // A pass that breaks off has looked at the hardware, but leaves the snapshot as it was.
    controller["disks"].erase(3);
    controller["failingReads"] = {"getAllEnclosures"};
    const LogCapture quiet;
    // The result of codeOf is dropped, because the test judges the broken pass by the figures that
    // can be read after it.
    codeOf([&] { rig.pass(storageProvider); });
    // The total still holds the erased disk, but the remainder has already lost its
    // 4,096,000,000,000 bytes: 100 + 200 + 700 leaves 1000.
    EXPECT_EQ(space(), "4096000006000 1000");

    controller.erase("failingReads");
    rig.pass();
    // Now that a pass has completed, the total drops to 1000 + 2000 + 3000 = 6000, and the
    // remainder stays at 1000.
    EXPECT_EQ(space(), "6000 1000");
}

TEST(Capabilities, HaveTheirKeyAndProperties) {
    Rig rig(oneController);
    // Index 0 holds the capabilities of the controller's primordial pool; those of its array
    // follow at index 1.
    const auto capabilities = rig.instances(capabilitiesClass).at(0);

    EXPECT_EQ(keys(capabilities.path), R"(InstanceID string "ZOK_TAStorageCapabilities-1")");
    EXPECT_EQ(text(capabilities), R"(
        InstanceID string "ZOK_TAStorageCapabilities-1"
        ElementName string "Tarn Array in Slot 3"
        ElementType uint16 5
        DeltaReservationDefault uint16 0
        DeltaReservationMax uint16 0
        DeltaReservationMin uint16 0
        DataRedundancyDefault uint16 2
        DataRedundancyMax uint16 2
        DataRedundancyMin uint16 1
        NoSinglePointOfFailure boolean true
        NoSinglePointOfFailureDefault boolean true
        PackageRedundancyDefault uint16 1
        PackageRedundancyMax uint16 1
        PackageRedundancyMin uint16 0
    )");
}

// A positive slot is printed as it is. For 0, for -1 and for a missing slot the name ends in the
// controller's position counted from 1, so the second controller becomes "Embedded 2". The array's
// entry follows its controller's and extends both the identifier and the name.
TEST(Capabilities, AreNamedByThePciSlot) {
    Rig rig(R"({"controllers": [{"pciSlot": 5}, {"pciSlot": 0}, {"pciSlot": -1}, {}]})");

    EXPECT_EQ(table(rig.instances(capabilitiesClass), {"InstanceID", "ElementName"}), R"(
        "ZOK_TAStorageCapabilities-1" "Tarn Array in Slot 5"
        "ZOK_TAStorageCapabilities-1-1" "Tarn Array in Slot 5: Array 1"
        "ZOK_TAStorageCapabilities-2" "Tarn Array Embedded 2"
        "ZOK_TAStorageCapabilities-2-1" "Tarn Array Embedded 2: Array 1"
        "ZOK_TAStorageCapabilities-3" "Tarn Array External 3"
        "ZOK_TAStorageCapabilities-3-1" "Tarn Array External 3: Array 1"
        "ZOK_TAStorageCapabilities-4" "Tarn Array UNKNOWN-4"
        "ZOK_TAStorageCapabilities-4-1" "Tarn Array UNKNOWN-4: Array 1"
    )");
}

TEST(Capabilities, FollowTheNumberOfDataDisks) {
    // Each text holds DataRedundancyMax, NoSinglePointOfFailure and PackageRedundancyMax. The
    // first is 2 for an even number of data disks, zero included, and 1 for an odd one. The second
    // turns true from two disks on, and the third is 0 below two disks, 1 for two or three, and 2
    // for four and seven.
    const std::pair<int, const char*> cases[]{
        {0, "2 false 0"}, {1, "1 false 0"}, {2, "2 true 1"}, {3, "1 true 1"}, {4, "2 true 2"}, {7, "1 true 2"},
    };
    for (const auto& [dataDisks, expected] : cases) {
        SCOPED_TRACE(dataDisks);
        // The spare is present in each case and must not be counted: with one data disk there are
        // two disks in all, yet the expected text is still "1 false 0".
        Json disks = Json::parse(R"([{"bay": 0, "configuration": "Spare"}])");
        for (int bay = 1; bay <= dataDisks; ++bay) {
            disks.push_back({{"bay", bay}, {"configuration", "Data"}});
        }
        // The nested braces build an object with the key "disks" inside an array of one
        // controller. With one level fewer, "controllers" would become an object instead of an
        // array.
        Rig rig(Json{{"controllers", {{{"disks", disks}}}}});

        EXPECT_EQ(table({rig.instances(capabilitiesClass).at(1)},
                        {"DataRedundancyMax", "NoSinglePointOfFailure", "PackageRedundancyMax"}),
                  expected);
    }
}

TEST(PoolAssociations, JoinThePoolsToTheirSystemCapabilitiesVolumesAndDataDisks) {
    Rig rig(oneController);

    // The primordial link consumes total minus remainder, 6000 - 1000 = 5000, as the big disk is
    // wholly free. Both volume links carry the sum over the array's drives, 100 + 5,000,000,000,
    // not each volume's own share. Extents are linked for the data disks 1001 and 1002, which
    // appear as 1:1 and 1:2; the spare 1:3 and the unassigned disk get no link.
    EXPECT_EQ(links(rig, {"ZOK_TAArraySystemPrimordialPool", "ZOK_TAArraySystemStoragePool",
                          "ZOK_TAPrimordialPoolStorageCapabilities", "ZOK_TAStoragePoolStorageCapabilities",
                          "ZOK_TAPrimordialPoolStoragePool", "ZOK_TAStoragePoolStorageVolume",
                          "ZOK_TAStoragePoolStorageExtent"}),
              R"-(
        ZOK_TAArraySystemPrimordialPool
            GroupComponent=ZOK_TAArraySystem(C 1) PartComponent=ZOK_TAPrimordialPool(ZOK_TAPrimordialPool-1)
        ZOK_TAArraySystemStoragePool
            GroupComponent=ZOK_TAArraySystem(C 1) PartComponent=ZOK_TAStoragePool(ZOK_TAStoragePool-1-1)
        ZOK_TAPrimordialPoolStorageCapabilities
            ManagedElement=ZOK_TAPrimordialPool(ZOK_TAPrimordialPool-1) Capabilities=ZOK_TAStorageCapabilities(ZOK_TAStorageCapabilities-1)
        ZOK_TAStoragePoolStorageCapabilities
            ManagedElement=ZOK_TAStoragePool(ZOK_TAStoragePool-1-1) Capabilities=ZOK_TAStorageCapabilities(ZOK_TAStorageCapabilities-1-1)
        ZOK_TAPrimordialPoolStoragePool
            Dependent=ZOK_TAStoragePool(ZOK_TAStoragePool-1-1) Antecedent=ZOK_TAPrimordialPool(ZOK_TAPrimordialPool-1) SpaceConsumed=uint64(5000)
        ZOK_TAStoragePoolStorageVolume
            Antecedent=ZOK_TAStoragePool(ZOK_TAStoragePool-1-1) Dependent=ZOK_TAStorageVolume(V1) SpaceConsumed=uint64(5000000100)
            Antecedent=ZOK_TAStoragePool(ZOK_TAStoragePool-1-1) Dependent=ZOK_TAStorageVolume(V2) SpaceConsumed=uint64(5000000100)
        ZOK_TAStoragePoolStorageExtent
            GroupComponent=ZOK_TAStoragePool(ZOK_TAStoragePool-1-1) PartComponent=ZOK_TAStorageExtent(1:1)
            GroupComponent=ZOK_TAStoragePool(ZOK_TAStoragePool-1-1) PartComponent=ZOK_TAStorageExtent(1:2)
    )-");
}

TEST(Extent, HasItsKeysAndProperties) {
    Rig rig(oneController);
    const auto extents = rig.instances(extentClass);

    // The DeviceID joins model and serial number with every space removed, so " Big Disk " and " S
    // 4 " give "BigDisk-S4". The Name below keeps the serial number's spaces.
    EXPECT_EQ(keys(extents.at(3).path), R"(
        SystemCreationClassName string "ZOK_TAArraySystem"
        CreationClassName string "ZOK_TAStorageExtent"
        SystemName string "C 1"
        DeviceID string "BigDisk-S4"
    )");
    EXPECT_EQ(text(extents.at(3)), R"(
        SystemCreationClassName string "ZOK_TAArraySystem"
        CreationClassName string "ZOK_TAStorageExtent"
        SystemName string "C 1"
        DeviceID string "BigDisk-S4"
        Name string " S 4 "
        ElementName string "Port 1I Box 2 Bay 11"
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Physical Disk is operating properly"]
        ExtentStatus uint16[] [2]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        BlockSize uint64 4096
        ConsumableBlocks uint64 1000000000
        NumberOfBlocks uint64 1000000000
        Primordial boolean true
        TotalPowerOnHours uint64 77
    )");
    // A disk without model and serial number falls back to box and bay for its DeviceID, and has
    // an empty Name. It has 20 blocks with 2 remaining, which shows that ConsumableBlocks follows
    // the block count, not the remainder. Unread power-on hours are absent, not 0.
    EXPECT_EQ(table({extents.at(1)}, {"DeviceID", "Name", "ConsumableBlocks", "NumberOfBlocks", "TotalPowerOnHours"}),
              R"("1:2" "" 20 20 absent)");
}

// From 32768 on, the status itself becomes a second OperationalStatus next to 3 for degraded, even
// if its text is unknown; 32773 is the exception, with 2 and ExtentStatus 11. Status 4 borrows
// 32771 as its second value but speaks of all paths, not one. The second value is cut to 16 bits:
// 105536 - 65536 = 40000.
TEST(Extent, MapsTheDiskStatus) {
    Json disks;
    for (const int status : {-1, 0, 2, 3, 4, 5, 32767, 32768, 32769, 32770, 32771, 32772, 32773, 32774, 105536}) {
        // The bay is the size of the list before this disk is added, so the disks sit in bays 0,
        // 1, 2 and so on. The serial number repeats the status, which makes the Name column of the
        // table show the input.
        disks.push_back({{"serialNumber", std::to_string(status)}, {"bay", disks.size()}, {"status", status}});
    }
    Rig rig(Json{{"controllers", {{{"disks", disks}}}}});

    EXPECT_EQ(table(rig.instances(extentClass),
                    {"Name", "OperationalStatus", "HealthState", "ExtentStatus", "StatusDescriptions"}),
              R"(
        "-1" [0] 0 [2] ["Physical Disk Unknown"]
        "0" [0] 0 [2] ["Physical Disk Unknown"]
        "2" [5] 10 [2] ["Physical Disk is predicted to fail."]
        "3" [6] 25 [2] ["Physical Disk has failed."]
        "4" [6, 32771] 25 [2] ["Physical Disk has failed.", "Physical Disk has had a failure on all of its paths."]
        "5" [0] 0 [2] ["Physical Disk Unknown"]
        "32767" [0] 0 [2] ["Physical Disk Unknown"]
        "32768" [3, 32768] 10 [2] ["Physical Disk is degraded.", "Physical Disk has secure erase queued."]
        "32769" [3, 32769] 10 [2] ["Physical Disk is degraded.", "Physical Disk has secure erase in progress."]
        "32770" [3, 32770] 10 [2] ["Physical Disk is degraded.", "Physical Disk has completed secure erase."]
        "32771" [3, 32771] 10 [2] ["Physical Disk is degraded.", "Physical Disk has had a failure on one of its paths."]
        "32772" [3, 32772] 10 [2] ["Physical Disk is degraded.", "Physical Disk has unknown extended status."]
        "32773" [2, 32773] 5 [11] ["Physical Disk is operating properly", "Physical Disk data is being rebuilt."]
        "32774" [3, 32774] 10 [2] ["Physical Disk is degraded.", "Physical Disk has unknown extended status."]
        "105536" [3, 40000] 10 [2] ["Physical Disk is degraded.", "Physical Disk has unknown extended status."]
    )");
}

}  // namespace
