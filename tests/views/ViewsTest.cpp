/*
 * Checks the views that the storage provider builds of controllers, firmware, batteries, volumes
 * and disks. Each test starts with a rig of two controllers, edits the JSON, runs a pass and
 * compares the views with literals. Some values follow the hardware at a pass while others are
 * settled when a view is made, so tests of the latter kind start a fresh rig. The later tests are
 * about which views survive or are replaced when drives and disks come and go, or when a read
 * fails.
 */
#include <gmock/gmock.h>

#include "support/Rig.h"

namespace {

using namespace support;

constexpr const char* controllerView = "CVVC_TAController";
constexpr const char* firmwareView = "CVVC_TAControllerFirmware";
constexpr const char* batteryView = "CVVC_TABattery";
constexpr const char* volumeView = "CVVC_TAStorageVolume";
constexpr const char* extentView = "CVVC_TAStorageExtent";

class Views : public testing::Test {
protected:
    Json& first() { return rig.hardware()["controllers"][0]; }
    Json& second() { return rig.hardware()["controllers"][1]; }

    void pass() { rig.pass(storageProvider); }

    /// The named properties of the last view of a class, after a pass.
    Text lastAfterPass(const char* className, const std::vector<std::string>& names) {
        pass();
        // The cases edit the last object of its kind, so the last view is the one to look at.
        return table({rig.instances(className).back()}, names);
    }

    Text extents() { return table(rig.instances(extentView), {"DeviceID", "Caption", "Name"}); }

    // The first controller leaves out most optional entries, to show what is absent or defaulted.
    // The second has values that are easy to confuse: disk ids 7 and 9 against positions 1 and 2,
    // box 5 against box 2 on the port, and serial numbers with spaces.
    Rig rig{R"({"hostName": "node1", "system": {}, "controllers": [
        {"serialNumber": "C1", "disks": [{"bay": 1, "model": "M", "serialNumber": "A"}]},
        {"serialNumber": "C2", "manufacturer": "Maker", "model": "P1", "firmwareVersion": "4.50", "pciSlot": 3,
         "operationalStatus": 1, "cache": {"battery": 1, "batteryStatus": 1},
         "logicalDrives": [
            {"serialNumber": "V1", "status": 3, "tolerance": 1, "blocks": 1048575, "blockSize": 4096},
            {"serialNumber": " V 2", "tolerance": 2, "blocks": 6000000000, "dataDisks": [9, 8], "spareDisks": [7]}],
         "disks": [
            {"bay": 1, "id": 7, "model": "M", "serialNumber": "B"},
            {"box": 5, "boxOnPort": 2, "bay": 4, "id": 9, "paths": ["1I"], "model": "M 2", "serialNumber": " C 1",
             "blocks": 5000000000, "blockSize": 4096}]}]})"};
};

TEST_F(Views, Controller) {
    const host::Instance view = rig.instances(controllerView).at(1);
    EXPECT_EQ(host::toText(view.path),
              R"(root/cimv2:CVVC_TAController.CreationClassName="CVVC_TAController",Name="vmwControllerCVTA2")");
    EXPECT_EQ(text(view), R"(
        CreationClassName string "CVVC_TAController"
        Name string "vmwControllerCVTA2"
        ElementName string "MakerP1 Controller : Slot 3 : CVTA2"
        HealthState uint16 5
    )");
    EXPECT_EQ(table({rig.instances(controllerView).at(0)}, {"ElementName", "HealthState"}),
              R"(" Controller : CVTA1" 0)");

    struct Case {
        int slot;
        int status;
        const char* expected;
    };
    // Slot 0 reads as embedded and a negative slot is not mentioned. Status 2, 3 and 4 map to
    // health 10, 20 and 0.
    for (const Case& each : {Case{0, 2, R"("MakerP1 Controller : Embedded : CVTA2" 10)"},
                             Case{-1, 3, R"("MakerP1 Controller : CVTA2" 20)"},
                             Case{1, 4, R"("MakerP1 Controller : Slot 1 : CVTA2" 0)"}}) {
        second().update({{"pciSlot", each.slot}, {"operationalStatus", each.status}});
        EXPECT_EQ(lastAfterPass(controllerView, {"ElementName", "HealthState"}), each.expected);
    }
}

TEST_F(Views, Firmware) {
    const auto views = rig.instances(firmwareView);
    EXPECT_EQ(keys(views.at(1).path), R"(InstanceID string "CVQ:Tarn Array Controller CVTA2")");
    EXPECT_EQ(text(views.at(1)), R"(
        InstanceID string "CVQ:Tarn Array Controller CVTA2"
        ElementName string "Tarn Array Controller CVTA2"
        Caption string "Tarn Array Controller CVTA2 Firmware"
        Name string "Tarn Array Controller CVTA2 Firmware"
        VersionString string "4.50"
        Manufacturer string "Maker"
    )");
    // Entries missing from the description give missing properties, not empty strings.
    EXPECT_EQ(table({views.at(0)}, {"VersionString", "Manufacturer"}), "absent absent");
}

TEST_F(Views, Battery) {
    EXPECT_EQ(rig.only(batteryView).path.keys.size(), 4U);
    EXPECT_EQ(text(rig.only(batteryView)), R"(
        CreationClassName string "CVVC_TABattery"
        DeviceID string "Battery on CVTA2"
        SystemCreationClassName string "ZOK_ComputerSystem"
        SystemName string "node1"
        ElementName string "Battery on CVTA2"
        HealthState uint16 5
        BatteryStatus uint16 3
    )");
    for (const auto& [status, expected] : {std::pair{2, "20 2"}, {3, "10 11"}, {4, "0 2"}}) {
        second()["cache"]["batteryStatus"] = status;
        EXPECT_EQ(lastAfterPass(batteryView, {"HealthState", "BatteryStatus"}), expected);
    }

    // An existing battery view stays when the battery goes and reports unknown values; only a
    // fresh start leaves it out.
    second()["cache"] = {{"battery", "absent"}};
    EXPECT_EQ(lastAfterPass(batteryView, {"HealthState", "BatteryStatus"}), "0 2");
    EXPECT_THAT(rig.afresh().names(batteryView), testing::IsEmpty());
}

TEST_F(Views, Volume) {
    const auto views = rig.instances(volumeView);
    // The size fits whole units of 1048576 blocks: 6000000000 blocks hold 5722 of them, and 5722 *
    // 512 / 1024 is 2861. "Disk 2,1" comes from data disk id 9 at position 2 and spare id 7 at
    // position 1; id 8 belongs to no disk and is passed over.
    EXPECT_EQ(text(views.at(1)), R"(
        CreationClassName string "CVVC_TAStorageVolume"
        DeviceID string "CVVC_TAStorageVolume-V2"
        SystemCreationClassName string "ZOK_ComputerSystem"
        SystemName string "node1"
        HealthState uint16 5
        BlockSize uint64 512
        NumberOfBlocks uint64 6000000000
        ElementName string "Logical Volume 2 on CVTA2 : RAID 1 : 2861GB : Disk 2,1"
    )");
    // 1048575 blocks are one short of a whole unit, so the size is 0GB even with blocks of 4096
    // bytes.
    EXPECT_EQ(table({views.at(0)}, {"ElementName"}), R"("Logical Volume 1 on CVTA2 : RAID 0 : 0GB : Failed")");
}

TEST_F(Views, VolumeStatus) {
    struct Case {
        int status;
        int health;
        std::string remark;
    };
    // Only status 3 gives health 20. Several codes share health 10, and some of them add no
    // remark, so health and name are checked together.
    for (const Case& each : {Case{1, 0, ""}, Case{3, 20, " : Failed"}, Case{4, 10, " : Disks Failed"},
                             Case{0x800A, 10, " : Wrong Disk Replaced"}, Case{0x800B, 10, ""}, Case{0x800C, 10, ""},
                             Case{0x800D, 10, " : Path Failed"}, Case{0x800E, 10, ""}}) {
        SCOPED_TRACE(each.status);
        second()["logicalDrives"][1]["status"] = each.status;
        EXPECT_EQ(lastAfterPass(volumeView, {"HealthState", "ElementName"}),
                  std::to_string(each.health) + " \"Logical Volume 2 on CVTA2 : RAID 1 : 2861GB : Disk 2,1" +
                      each.remark + '"');
    }
}

TEST_F(Views, AMemberIsTheFirstDiskWithItsId) {
    // Both disks now have id 9 and none has id 7, so 9 finds the disk at position 1 and the spare
    // drops out of the name.
    second()["disks"][0]["id"] = 9;
    EXPECT_EQ(rig.afresh().instances(volumeView).at(1)["ElementName"].string(),
              "Logical Volume 2 on CVTA2 : RAID 1 : 2861GB : Disk 1");
}

TEST_F(Views, AVolumeViewStaysWithItsDrive) {
    const Json deleted = second()["logicalDrives"][0];
    // The second drive moves to the front and a new one takes the place behind it. A view tied to
    // a position would now show the values of the wrong drive.
    second()["logicalDrives"].erase(0);
    second()["logicalDrives"].push_back({{"serialNumber", "V3"}, {"status", 4}});
    second()["disks"].erase(0);
    pass();
    // The view of the deleted drive stays with its short name and no values, the other keeps its
    // number and its disk list, and V3 gets no view in this pass.
    EXPECT_EQ(
        table(rig.instances(volumeView), {"DeviceID", "HealthState", "BlockSize", "NumberOfBlocks", "ElementName"}), R"(
        "CVVC_TAStorageVolume-V1" absent absent absent "Logical Volume 1 on CVTA2"
        "CVVC_TAStorageVolume-V2" 5 512 6000000000 "Logical Volume 2 on CVTA2 : RAID 1 : 2861GB : Disk 2,1"
    )");

    second()["logicalDrives"].push_back(deleted);
    pass();
    // The returned drive is now last in the description, yet its view is still first and has its
    // health of 20 again.
    EXPECT_EQ(table(rig.instances(volumeView), {"HealthState"}), "20\n5");
}

TEST_F(Views, DrivesThatShareASerialNumberKeepTheirOwnHealth) {
    second()["logicalDrives"][1]["serialNumber"] = "V1";
    // The first drive has failed and the second is well, so a lookup by serial number alone would
    // give both the same health.
    EXPECT_EQ(table(rig.afresh().instances(volumeView), {"HealthState"}), "20\n5");
}

TEST_F(Views, Extent) {
    // Spaces are dropped from model and serial number in the DeviceID, while Name keeps them. The
    // size again counts whole units: 5000000000 blocks hold 4768, and 4768 * 4096 / 1024 is 19072,
    // where an exact division would give 19073.
    EXPECT_EQ(text(rig.instances(extentView).at(2)), R"(
        CreationClassName string "CVVC_TAStorageExtent"
        DeviceID string "CVVC_TAStorageExtent-M2-C1"
        SystemCreationClassName string "ZOK_ComputerSystem"
        SystemName string "node1"
        Caption string "Disk 2 on CVTA2"
        HealthState uint16 5
        BlockSize uint64 4096
        NumberOfBlocks uint64 5000000000
        ElementName string "Disk 2 on CVTA2 : Port 1I Box 2 Bay 4 : 19072GB : Data Disk"
        Primordial boolean true
        Name string " C 1"
    )");

    struct Case {
        int status;
        int configuration;
        int health;
        std::string remarks;
    };
    // The remark on configuration comes before the one on status. Configuration 0 and 4 add
    // nothing, unlike the entry left out above, which reads as a data disk.
    for (const Case& each : {Case{2, 1, 10, " : Unassigned Disk : Predictive Failure"},
                             Case{3, 3, 20, " : Spare Disk : Disk Error"}, Case{4, 0, 0, ""}, Case{0, 4, 0, ""}}) {
        second()["disks"][1].update({{"status", each.status}, {"configuration", each.configuration}});
        EXPECT_EQ(
            lastAfterPass(extentView, {"HealthState", "ElementName"}),
            std::to_string(each.health) + " \"Disk 2 on CVTA2 : Port 1I Box 2 Bay 4 : 19072GB" + each.remarks + '"');
    }
}

TEST_F(Views, OnlyTheExtentsOfAControllerWhoseDisksChangedAreReplacedAndOnlyOnce) {
    const auto before = rig.names(extentView);
    LogCapture log;
    // A changed status alone must not cause a rescan; only a change in the set of disks does.
    second()["disks"][0]["status"] = "failed";
    pass();
    EXPECT_FALSE(log.has("needs rescan"));

    second()["disks"].erase(0);
    pass();
    // The second pass sees no further change, so the counts below must not grow.
    pass();
    EXPECT_EQ(log.count("needs rescan"), 1);
    EXPECT_TRUE(log.has("Internal controller 2 needs rescan."));
    // Two views are destroyed, both of the second controller, though only one of its disks has
    // gone. The view of the first controller is left alone.
    EXPECT_EQ(log.count("CVVC_TAStorageExtent: dxtor()"), 2);
    EXPECT_EQ(extents(), R"(
        "CVVC_TAStorageExtent-M-A" "Disk 1 on CVTA1" "A"
        "CVVC_TAStorageExtent-M2-C1" "Disk 1 on CVTA2" " C 1"
    )");
    EXPECT_EQ(codeOf([&] { rig.get(before.at(1)); }), CMPI_RC_ERR_NOT_FOUND);
    // The same path now leads to the replacement view, whose disk has moved up from position 2 to
    // 1.
    EXPECT_EQ(rig.get(before.at(2))["Caption"].string(), "Disk 1 on CVTA2");
}

TEST_F(Views, AnExtentViewOutlivesItsDiskUntilAPassSucceeds) {
    const host::Path path = rig.names(extentView).at(0);
    first()["disks"].clear();
    // Makes the pass throw while the old view is still in place, although its disk has gone. Name
    // is then empty and health and sizes are absent, while DeviceID and captions remain.
    first()["failingReads"] = {"getPossibleSignificantDiskVectorChangeCount"};
    EXPECT_THROW(pass(), std::exception);
    EXPECT_EQ(textWithout(rig.get(path), {"CreationClassName", "SystemCreationClassName", "SystemName"}), R"(
        DeviceID string "CVVC_TAStorageExtent-M-A"
        Caption string "Disk 1 on CVTA1"
        ElementName string "Disk 1 on CVTA1"
        Primordial boolean true
        Name string ""
    )");
}

TEST_F(Views, WhicheverReadFailsTheOldExtentsStayAndTheNextPassReplacesThem) {
    const Json start = rig.hardware();
    int failures = 0;
    // Makes the first read fail, then the second, and so on, until a pass succeeds because it has
    // fewer reads than the number asked for. With four reads, rounds 1 to 4 fail, round 5 succeeds
    // and the loop ends.
    for (int read = 1; failures == read - 1; ++read) {
        SCOPED_TRACE(read);
        // Each round starts from the same hardware and a good pass, so one failure cannot affect
        // the next.
        rig.hardware() = start;
        pass();
        const Text before = text(rig.names(extentView));

        // Both controllers change, so a failure at the second also shows whether the first was
        // replaced too early.
        first()["disks"].push_back({{"bay", 2}, {"model", "M"}, {"serialNumber", "N"}});
        second()["disks"].erase(0);
        rig.hardware()["faults"] = {{"nthStorageRead", read}};
        if (outcome([&] { pass(); }) != "ok") {
            ++failures;
            EXPECT_EQ(text(rig.names(extentView)), before);
        }
        rig.hardware().erase("faults");
        // Without the fault the pending change must still be noticed: the failed pass may not
        // count it as dealt with.
        pass();
        EXPECT_EQ(extents(), R"(
            "CVVC_TAStorageExtent-M-A" "Disk 1 on CVTA1" "A"
            "CVVC_TAStorageExtent-M-N" "Disk 2 on CVTA1" "N"
            "CVVC_TAStorageExtent-M2-C1" "Disk 1 on CVTA2" " C 1"
        )");
    }
    // If the fault never struck, the loop would end after one round and prove nothing.
    EXPECT_GT(failures, 0);
}

}  // namespace
