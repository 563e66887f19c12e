// What happens to a real server, and what an operator and a client then see.
#include <algorithm>

#include "support/Rig.h"

using namespace support;

namespace {

constexpr const char* twoControllers = R"({"hostName": "lab", "system": {}, "controllers": [
  {"serialNumber": "C1", "operationalStatus": "ok", "ports": ["1I", "2I", "3I"],
   "cache": {"battery": "present", "batteryStatus": "ok"},
   "enclosures": [{"box": 1, "paths": ["1I"], "firmwareVersion": "1.0"}],
   "logicalDrives": [{"serialNumber": "V1", "dataDisks": [1001, 1002], "spareDisks": [1003]}],
   "disks": [
     {"box": 1, "bay": 1, "model": "M", "serialNumber": "A", "carrier": {}, "statistics": {}},
     {"box": 1, "bay": 2, "model": "M", "serialNumber": "B"},
     {"box": 1, "bay": 3, "model": "M", "serialNumber": "S"},
     {"box": 1, "bay": 4, "model": "M", "serialNumber": "U"}]},
  {"serialNumber": "C2", "operationalStatus": "ok",
   "enclosures": [{"box": 1, "paths": ["1I"]}],
   "disks": [{"box": 1, "bay": 9, "statistics": {"seekCount": 2}}]}]})";

/// The value of the key that tells an instance from the others of its class.
std::string shortName(const host::Path& path) {
    return path.keys.back().value.string();
}

class Story : public testing::Test {
protected:
    Story() {
        rig.indicationsOn();
        pass();
        alerts();
    }

    Json& controller(int number = 1) { return rig.hardware()["controllers"][number - 1]; }
    Json& disks() { return controller()["disks"]; }
    Json& drives() { return controller()["logicalDrives"]; }

    void pass() {
        rig.pass(storageProvider);
        EXPECT_TRUE(consistent(rig));
    }

    /// Runs a pass in which the given read of the hardware throws.
    void failPass(int number, const char* read) {
        const LogCapture log;
        rig.hardware()["faults"]["nthStorageRead"] = number;
        EXPECT_EQ(codeOf([this] { rig.pass(storageProvider); }), CMPI_RC_ERR_FAILED);
        EXPECT_TRUE(log.has("error ZOKTarnArray: caught exception in manageDynamic"));
        EXPECT_EQ(rig.takeJournal("fault").at(0)["read"], read);
        rig.hardware().erase("faults");
        EXPECT_TRUE(consistent(rig));
    }

    /// "element event trap" for each alert since the last call. The element is fetched, and the trap must have come.
    Text alerts() {
        std::vector<std::string> lines;
        std::vector<std::int64_t> announced;
        for (const host::Instance& alert : rig.takeIndications()) {
            const host::Instance element = rig.get(host::parsePath(alert["AlertingManagedElement"].string()));
            lines.push_back(shortName(element.path) + " event " + alert["EventID"].string());
            if (alert.has("TrapID")) {
                announced.push_back(alert["TrapID"].signedNumber());
                lines.back() += " trap " + std::to_string(announced.back());
            }
        }
        EXPECT_TRUE(std::ranges::equal(rig.takeTraps(), announced, {}, &host::Trap::number));
        return Text(lines);
    }

    /// The instances of a class on one line; an association as its ends with ">" between them.
    std::string all(const char* className) {
        std::string line;
        for (const host::Path& path : rig.names(className)) {
            std::string name;
            for (const host::Property& key : path.keys) {
                if (key.value.type() == CMPI_ref) {
                    name += (name.empty() ? "" : ">") + shortName(key.value.reference());
                }
            }
            line += (line.empty() ? "" : " ") + (name.empty() ? shortName(path) : name);
        }
        return line;
    }

    static Text everyPath(Rig& of) {
        std::vector<host::Path> paths;
        for (const auto& registered : of.classes()) {
            std::ranges::copy(of.names(registered.name), std::back_inserter(paths));
        }
        return text(paths).sorted();
    }
    Text everyPath() { return everyPath(rig); }
    /// Those of a provider started afresh on the present hardware.
    Text everyPathAfresh() {
        Rig fresh = rig.afresh();
        return everyPath(fresh);
    }

    Text groupStatus() { return text(rig.only("ZOK_ComputerSystem"), {"OperationalStatus"}); }

    Rig rig{twoControllers};
};

TEST_F(Story, ADiskFailsTheSpareTakesOverTheDiskIsReplacedAndTheSpareIsReleased) {
    EXPECT_EQ(groupStatus(), "OperationalStatus uint16[] [2, 2]");

    disks()[1]["status"] = "failed";
    drives()[0]["status"] = "recovering";
    pass();
    EXPECT_EQ(alerts(), "M-B event 2 trap 3046\n V1 event 3 trap 3034");
    EXPECT_EQ(groupStatus(), "OperationalStatus uint16[] [3, 3]");

    drives()[0]["activeSpares"] = R"([{"spare": 1003, "replaces": 1002}])"_json;
    drives()[0]["status"] = "rebuilding";
    disks()[2]["status"] = "rebuilding";
    pass();
    EXPECT_EQ(alerts(), "M-S event 3\n V1 event 3 trap 3034");
    EXPECT_EQ(all("ZOK_TASpareExtentStorageExtent"), "M-S>M-B");
    EXPECT_EQ(text(rig.only("ZOK_TAStorageRedundancySet"), {"RedundancyStatus"}), "RedundancyStatus uint16 4");

    disks()[1] = R"({"box": 1, "bay": 2, "model": "M", "serialNumber": "N"})"_json;
    pass();
    EXPECT_EQ(all("ZOK_TAStorageExtentStorageVolume"), "V1>M-A V1>M-N");
    EXPECT_EQ(all("ZOK_TAStoragePoolStorageExtent"), "ZOK_TAStoragePool-1-1>M-A ZOK_TAStoragePool-1-1>M-N");
    EXPECT_EQ(all("ZOK_TAStorageRedundancySetStorageExtent"),
              "ZOK_TAStorageRedundancySet-V1>M-A ZOK_TAStorageRedundancySet-V1>M-N");
    EXPECT_EQ(all("ZOK_TASpareExtentStorageExtent"), "M-S>M-N");

    drives()[0].erase("activeSpares");
    drives()[0]["status"] = "ok";
    disks()[2]["status"] = "ok";
    pass();
    EXPECT_EQ(alerts(), "M-S event 1 trap 3046\n V1 event 1 trap 3034");
    EXPECT_EQ(all("ZOK_TASpareExtentStorageExtent"), "");
    EXPECT_EQ(text(rig.only("ZOK_TAStorageRedundancySet"), {"RedundancyStatus"}), "RedundancyStatus uint16 2");
    EXPECT_EQ(groupStatus(), "OperationalStatus uint16[] [2, 2]");
}

TEST_F(Story, AnEnclosureIsUnpluggedAndComesBack) {
    const Text before = everyPath();
    const Json whole = controller();

    controller()["enclosures"].clear();
    disks().clear();
    pass();
    EXPECT_EQ(all("ZOK_TAStorageEnclosure"), "2-1");
    EXPECT_EQ(all("ZOK_TADiskDrive"), "2-1:9");
    for (const char* gone : {"ZOK_TAEnclosureFirmware", "ZOK_TADiskDriveFirmware", "ZOK_TATarnDriveCarrierAppFirmware",
                             "ZOK_TATarnDriveCarrierBootldrFirmware", "ZOK_TASCSIInitiatorTargetLogicalUnitPath"}) {
        EXPECT_EQ(all(gone), "") << gone;
    }

    controller() = whole;
    pass();
    EXPECT_EQ(everyPath(), before);
}

TEST_F(Story, AnEmptyShelfIsUnpluggedWhileTheOtherControllersShelfOfTheSameNumberStays) {
    // Empty, so that only the enclosure goes and no disk with it.
    const Json shelf = R"({"box": 2, "paths": ["2I"], "firmwareVersion": "1.0"})"_json;
    controller(2)["enclosures"].push_back(shelf);
    pass();
    const Text before = everyPath();

    controller()["enclosures"].push_back(shelf);
    pass();
    EXPECT_EQ(all("ZOK_TAStorageEnclosure"), "1-1 2-1 2-2 1-2");

    controller()["enclosures"].erase(1);
    pass();
    EXPECT_EQ(everyPath(), before);
}

TEST_F(Story, ADriveCageHoldsTheDisksOfItsBoxWhicheverCameFirst) {
    const Json enclosure = controller()["enclosures"][0];
    controller()["enclosures"].clear();
    disks().push_back(R"({"box": 1, "bay": 9})"_json);  // where the other controller has one, known by its place
    for (Json& disk : disks()) {
        disk["paths"] = {"1I"};  // as they had through their enclosure: what follows a new path is told elsewhere
    }
    pass();
    EXPECT_EQ(all("ZOK_TADriveCageDiskPhysicalPackage"), "ZOK_TADiskPhysicalPackage-2-1:9>ZOK_TADriveCage-2-1");

    controller()["enclosures"].push_back(enclosure);
    pass();
    EXPECT_EQ(all("ZOK_TADriveCageDiskPhysicalPackage"), R"(ZOK_TADiskPhysicalPackage-2-1:9>ZOK_TADriveCage-2-1 )"
                                                         R"(ZOK_TADiskPhysicalPackage-M-A>ZOK_TADriveCage-1-1 )"
                                                         R"(ZOK_TADiskPhysicalPackage-M-B>ZOK_TADriveCage-1-1 )"
                                                         R"(ZOK_TADiskPhysicalPackage-M-S>ZOK_TADriveCage-1-1 )"
                                                         R"(ZOK_TADiskPhysicalPackage-M-U>ZOK_TADriveCage-1-1 )"
                                                         R"(ZOK_TADiskPhysicalPackage-1-1:9>ZOK_TADriveCage-1-1)");
    EXPECT_EQ(everyPath(), everyPathAfresh());
}

TEST_F(Story, ADiskThatMovesToAnotherEnclosureGoesToItsDriveCage) {
    controller()["enclosures"].push_back(R"({"box": 2, "paths": ["1I"]})"_json);
    for (Json& disk : disks()) {
        disk["paths"] = {"1I"};
    }
    pass();

    disks()[1]["box"] = 2;
    disks()[3]["box"] = 3;
    pass();
    EXPECT_EQ(all("ZOK_TADriveCageDiskPhysicalPackage"), R"(ZOK_TADiskPhysicalPackage-M-A>ZOK_TADriveCage-1-1 )"
                                                         R"(ZOK_TADiskPhysicalPackage-M-S>ZOK_TADriveCage-1-1 )"
                                                         R"(ZOK_TADiskPhysicalPackage-2-1:9>ZOK_TADriveCage-2-1 )"
                                                         R"(ZOK_TADiskPhysicalPackage-M-B>ZOK_TADriveCage-1-2)");
    EXPECT_EQ(everyPath(), everyPathAfresh());

    disks()[3]["box"] = 1;
    pass();
    EXPECT_EQ(everyPath(), everyPathAfresh());
}

TEST_F(Story, AVolumeIsCreatedOnAFreeDiskAndDeleted) {
    const Text before = everyPath();

    drives().push_back(R"({"serialNumber": "V2", "dataDisks": [1004], "spareDisks": [1003]})"_json);
    pass();
    EXPECT_EQ(all("ZOK_TAStorageExtentStorageVolume"), "V1>M-A V1>M-B V2>M-U");
    EXPECT_EQ(all("ZOK_TASpareExtentStorageRedundancySet"),
              "ZOK_TAStorageRedundancySet-V1>M-S ZOK_TAStorageRedundancySet-V2>M-S");
    EXPECT_EQ(rig.names("ZOK_TAStoragePoolStorageExtent").size(), 3U);

    drives().erase(1);
    pass();
    EXPECT_EQ(everyPath(), before);
}

TEST_F(Story, MembersChangeRolesWithoutDisturbingADriveThatSharesThem) {
    drives().push_back(R"({"serialNumber": "V2", "dataDisks": [1001, 1002], "spareDisks": [1003]})"_json);
    pass();

    // In one pass V1 loses its last spare, so its set goes, and gains a data disk that would have joined the set.
    drives()[0]["dataDisks"] = {1001, 1004};
    drives()[0]["spareDisks"].clear();
    pass();
    EXPECT_EQ(all("ZOK_TAStorageExtentStorageVolume"), "V1>M-A V2>M-A V2>M-B V1>M-U");
    EXPECT_EQ(all("ZOK_TASpareExtentStorageRedundancySet"), "ZOK_TAStorageRedundancySet-V2>M-S");
    EXPECT_EQ(all("ZOK_TAStorageRedundancySet"), "ZOK_TAStorageRedundancySet-V2");

    drives()[0]["dataDisks"] = {1001};
    drives()[0]["spareDisks"] = {1004};
    pass();
    EXPECT_EQ(all("ZOK_TAStoragePoolStorageExtent"), "ZOK_TAStoragePool-1-1>M-A ZOK_TAStoragePool-1-1>M-B");
    EXPECT_EQ(all("ZOK_TAStorageRedundancySetStorageExtent"),
              "ZOK_TAStorageRedundancySet-V2>M-A ZOK_TAStorageRedundancySet-V2>M-B ZOK_TAStorageRedundancySet-V1>M-A");
}

TEST_F(Story, ADeletedVolumeTakesItsCachePairAlong) {
    drives() = R"([{"serialNumber": "V1", "type": "cached"}, {"serialNumber": "V2", "type": "cache"}])"_json;
    pass();
    EXPECT_EQ(all("ZOK_TACacheVolumeStorageVolume"), "");

    Rig restarted = rig.afresh();
    EXPECT_EQ(restarted.names("ZOK_TACacheVolumeStorageVolume").size(), 1U);
    restarted.hardware()["controllers"][0]["logicalDrives"].erase(1);
    restarted.pass();
    EXPECT_TRUE(restarted.names("ZOK_TACacheVolumeStorageVolume").empty());
}

TEST_F(Story, APathIsAddedLostAndRestored) {
    disks() = {disks()[0]};
    controller(2)["disks"].clear();
    disks()[0]["paths"] = {"1I", "3I", "2I"};
    pass();
    EXPECT_EQ(all("ZOK_TASCSIInitiatorTargetLogicalUnitPath"), "C1:1I>M-A:0>M-A C1:3I>M-A:1>M-A");

    disks()[0]["paths"] = {"3I"};
    pass();
    disks()[0]["paths"] = {"1I", "3I"};
    pass();
    EXPECT_EQ(all("ZOK_TATSASPort"), "M-A:0 M-A:1");

    disks()[0]["paths"] = {"1I", "3I", "2I"};
    pass();
    EXPECT_EQ(all("ZOK_TADiskDriveTSASSCSIProtocolEndpoint"), "M-A:0>M-A M-A:1>M-A M-A:2>M-A");
}

TEST_F(Story, ARemovedDiskTakesItsOwnTargetsAndNoOthers) {
    std::swap(disks()[0]["bay"], disks()[1]["bay"]);
    disks()[0]["paths"] = Json::array();
    pass();

    disks().erase(0);
    pass();
    EXPECT_EQ(all("ZOK_TATSASPort"), "M-B:0 M-S:0 M-U:0 1I:1:9:0");
    EXPECT_EQ(all("ZOK_TATSASSCSIProtocolEndpoint"), "M-B:0 M-S:0 M-U:0 1I:1:9:0");
}

TEST_F(Story, OfTwoInstancesWithOnePathTheRightOneGoes) {
    disks() = R"([{"box": 1, "bay": 9, "statistics": {"seekCount": 1}}])"_json;
    pass();
    EXPECT_EQ(all("ZOK_TAMediaAccessStatData"), "ZOK_TAMediaAccessStatData-1:9 ZOK_TAMediaAccessStatData-1:9");

    disks().clear();
    pass();
    EXPECT_EQ(table(rig.instances("ZOK_TAMediaAccessStatData"), {"SeekCount"}), "2");
    EXPECT_EQ(all("ZOK_TADiskDriveMediaAccessStatData"), "2-1:9>ZOK_TAMediaAccessStatData-1:9");
}

TEST_F(Story, ABatteryAFanAPowerSupplyAndATemperatureGoBadAndRecover) {
    const Json healthy = controller();
    controller()["cache"]["batteryStatus"] = "failed";
    controller()["enclosures"][0].update(
        R"({"status": "failed", "fan": "failed", "powerSupply": "failed", "temperature": "failed"})"_json);
    pass();
    EXPECT_EQ(alerts(), R"(
        C1 event 8 trap 3040
        1-1 event 6 trap 8029
        1-1 event 3 trap 8031
        1-1 event 9 trap 8009
    )");
    EXPECT_EQ(groupStatus(), "OperationalStatus uint16[] [6, 6]");

    controller() = healthy;
    pass();
    EXPECT_EQ(alerts(), R"(
        C1 event 6
        1-1 event 4 trap 8029
        1-1 event 2 trap 8031
        1-1 event 7 trap 8011
    )");
}

TEST_F(Story, APassWithoutChangesMakesAndDeletesNothing) {
    const LogCapture log;
    rig.pass(storageProvider);
    EXPECT_TRUE(log.has("removing association instances 0:"));
    EXPECT_FALSE(log.has("xtor()"));
}

TEST_F(Story, AFailedPassLeavesTheModelAsItWasAndTheNextOneCatchesUp) {
    const Text before = everyPath();
    disks().erase(0);
    disks().push_back(R"({"box": 1, "bay": 1, "model": "M", "serialNumber": "N"})"_json);
    disks()[0]["status"] = "failed";
    drives()[0]["status"] = "recovering";
    failPass(5, "getAllLogicalDisks");      // after the disks have been compared
    failPass(6, "getControllerDataCount");  // of the second controller
    EXPECT_EQ(everyPath(), before);

    pass();
    EXPECT_EQ(alerts(), "M-B event 2 trap 3046\n V1 event 3 trap 3034");
    EXPECT_EQ(all("ZOK_TAStorageExtentStorageVolume"), "V1>M-B V1>M-N");
    EXPECT_EQ(text(rig.only("ZOK_TADiskDrive", "Name", "B"), {"HealthState"}), "HealthState uint16 25");
}

TEST_F(Story, AnAlertFromAFailedPassStillGetsItsAllClear) {
    disks()[0]["status"] = "failed";
    failPass(6, "getControllerDataCount");
    disks()[0]["status"] = "ok";
    pass();
    EXPECT_EQ(alerts(), "M-A event 2 trap 3046\n M-A event 1 trap 3046");
}

}  // namespace
