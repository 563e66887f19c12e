// Which state or change raises which alert, and what the alert tells.
#include "Monitored.h"

namespace {

using namespace support;

/// A status, with the events that it raises in the first pass and when it comes later. 0 stands for none.
struct Row {
    int status;
    int atStart;
    int onChange;
};

class Alerts : public Monitored {
protected:
    /// `field` is a JSON pointer into the controller.
    void expectEvents(const std::string& sender, const char* field, const std::vector<Row>& rows) {
        constexpr int meaningless = 99;
        const auto named = [&](int event) { return event == 0 ? "" : sender + ' ' + std::to_string(event); };
        Json& status = controller()[Json::json_pointer(field)];
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << field << " 0x" << std::hex << row.status);
            status = row.status;
            start();
            EXPECT_EQ(events(pass()), named(row.atStart));
            EXPECT_EQ(events(pass()), "");
            status = meaningless;
            pass();
            status = row.status;
            EXPECT_EQ(events(pass()), named(row.onChange));
        }
        status = meaningless;
    }

    void breakEverything() {
        controller().merge_patch(Json::parse(R"({"operationalStatus": 3, "status": 3,
            "cache": {"status": 4, "batteryStatus": 2}, "encryption": {"selfTest": 3, "cspNvram": 3}})"));
        enclosure().update({{"status", 6}, {"fan", 0x8003}, {"powerSupply", 0x8007}, {"temperature", 0x800B}});
        disk().update({{"status", 3}, {"wear", {{"status", 2}}}});
        drive()["status"] = 4;
    }

    /// What detection passed to the sender, as far as the indication shows it.
    static Text fields(const host::Instance& alert, std::vector<std::string> names) {
        names.insert(names.begin(), "AlertingManagedElement");
        std::vector<std::string> lines;
        for (const std::string& name : names) {
            const bool isText = alert.has(name) && alert[name].type() == CMPI_string;
            lines.push_back(name + ": " +
                            (isText            ? alert[name].string()
                             : alert.has(name) ? toText(alert[name])
                                               : "absent"));
        }
        return Text(lines);
    }
};

TEST_F(Alerts, ControllerEvents) {
    controller()["status"] = 3;
    expectEvents("Cntlr", "/operationalStatus", {{0, 2, 0}, {1, 0, 1}, {2, 2, 0}, {3, 2, 2}, {4, 0, 0}});

    controller().update({{"status", 2}, {"operationalStatus", 2}});
    expectEvents("Cntlr", "/status", {{1, 0, 0}, {3, 2, 0}});
    expectEvents("Accelerator", "/cache/status", {{0, 0, 0}, {1, 0, 9}, {2, 10, 10}, {3, 11, 11}, {4, 12, 12}});
    expectEvents("Accelerator", "/cache/batteryStatus", {{0, 0, 0}, {1, 0, 6}, {2, 8, 8}, {3, 7, 7}});
    expectEvents("Accelerator", "/encryption/selfTest", {{1, 0, 0}, {2, 0, 0}, {3, 14, 14}});
    expectEvents("Accelerator", "/encryption/cspNvram", {{1, 0, 15}, {2, 0, 0}, {3, 16, 16}});
}

TEST_F(Alerts, EnclosureEvents) {
    enclosure()["status"] = 3;
    expectEvents("Enclosure", "/enclosures/0/fan", {{0x8001, 0, 4}, {0x8002, 5, 5}, {0x8003, 6, 6}, {0x8004, 0, 0}});
    expectEvents("Enclosure", "/enclosures/0/powerSupply", {{0x8005, 0, 1}, {0x8006, 0, 2}, {0x8007, 3, 3}});
    expectEvents("EnclosureTemp", "/enclosures/0/temperature", {{0x8009, 0, 7}, {0x800A, 8, 8}, {0x800B, 9, 9}});
}

TEST_F(Alerts, DiskEvents) {
    // The sender keeps quiet about 0x8003 after OK, which is what the first pass gives as the previous status.
    // clang-format off
    expectEvents("DiskDrive", "/disks/0/status", {
        {0, 0, 0}, {1, 0, 1}, {2, 4, 4}, {3, 2, 2}, {4, 2, 2}, {0x7FFF, 0, 0}, {0x8000, 5, 5}, {0x8001, 13, 13},
        {0x8002, 14, 14}, {0x8003, 0, 5}, {0x8004, 5, 5}, {0x8005, 3, 3}, {0x8006, 6, 5}, {0x8007, 7, 5}, {0x8010, 0, 5}});
    // clang-format on
    expectEvents("DiskDrive", "/disks/0/wear/status",
                 {{0, 12, 12}, {1, 0, 8}, {2, 11, 11}, {3, 10, 10}, {4, 9, 9}, {5, 6, 6}, {6, 0, 0}});
    disk()["wear"]["gasGauge"] = false;
    expectEvents("DiskDrive", "/disks/0/wear/status", {{0, 0, 12}});
}

TEST_F(Alerts, TheSenderLearnsADisksPreviousStatus) {
    start();
    disk()["status"] = 0x8003;
    EXPECT_EQ(events(pass()), "");
    disk()["status"] = 1;
    EXPECT_EQ(events(pass()), "");
}

TEST_F(Alerts, VolumeEventsAndStatuses) {
    struct Case {
        int status;
        int event;
        std::string current;
        std::string previous = current;
    };
    const auto degraded = [](int status, int event) {
        return Case{status, event, "[3, " + std::to_string(status) + "]"};
    };
    std::vector<Case> cases{
        {2, 1, "[2]"},
        {0x8013, 1, "[2]"},
        {0x8014, 1, "[2]"},
        {3, 2, "[6]"},
        {4, 2, "[6, 4]", "[6, 32781]"},
        {0x800E, 8, "[6, 32782]", "[6, 32781]"},
        {0x8010, 10, "[6, 32784]", "[6, 32781]"},
        degraded(0x800D, 4),
        degraded(0x8001, 5),
        degraded(0x8007, 6),
        degraded(0x8006, 7),
        degraded(0x8011, 9),
        degraded(0x8017, 11),
        degraded(0x8018, 12),
        degraded(0x8012, 13),
    };
    for (int status :
         {0x8000, 0x8002, 0x8003, 0x8004, 0x8005, 0x8008, 0x8009, 0x800A, 0x800B, 0x800C, 0x8015, 0x8016}) {
        cases.push_back(degraded(status, 3));
    }
    for (int status : {0, 1, 5, 0x800F, 0x8019}) {
        cases.push_back({status, 0, "", "[0]"});
    }

    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << each.status);
        const std::string raised = each.event == 0 ? "" : '"' + std::to_string(each.event) + "\" " + each.current;
        drive()["status"] = each.status;
        start();
        EXPECT_EQ(table(pass(), {"EventID", "DeviceOperationalStatus"}), each.status == 2 ? "" : raised);
        drive()["status"] = each.status == 3 ? 2 : 3;
        EXPECT_EQ(table(pass(), {"DeviceOperationalStatusPrevious"}), each.previous);
        drive()["status"] = each.status;
        EXPECT_EQ(table(pass(), {"EventID", "DeviceOperationalStatus"}), raised);
    }
}

TEST_F(Alerts, OrderAndDescriptionsInTheFirstPass) {
    breakEverything();
    start();
    const auto alerts = pass();
    EXPECT_EQ(events(alerts),
              "Cntlr 2, Accelerator 12, Accelerator 8, Accelerator 14, Accelerator 16, "
              "Enclosure 6, Enclosure 3, EnclosureTemp 9, Volume 2, DiskDrive 2, DiskDrive 11");
    EXPECT_EQ(table(alerts, {"VariableValues", "DeviceOperationalStatusPrevious"}), R"(
        ["ControllerStateChange", "2097152", "CACHE"] absent
        ["ControllerCacheStateChange", "2097152", "CACHE"] absent
        ["ControllerBatteryStateChange", "2097152", "CACHE"] absent
        ["ControllerEncryptionSelfTest", "2097152", "CACHE"] absent
        ["ControllerEncryptionCSPNVRAM", "2097152", "CACHE"] absent
        absent absent
        absent absent
        absent absent
        ["LogicalVolumeStateChange"] absent
        ["DiskDriveStatusChange", "2", "Reason 20"] absent
        ["DiskDriveSSDWearOutStatusChange", "2", "Reason 20"] absent
    )");
}

TEST_F(Alerts, TheFirstPassTrustsAHealthyOverallStatus) {
    breakEverything();
    enclosure()["status"] = 2;
    for (int status : {1, 4}) {
        controller()["operationalStatus"] = status;
        start();
        EXPECT_EQ(events(pass()), "Volume 2, DiskDrive 2, DiskDrive 11");
    }
}

TEST_F(Alerts, OrderAndFieldsOfChanges) {
    start();
    pass();
    breakEverything();
    controller().update({{"serialNumber", "NEW"}, {"model", "T500"}, {"firmwareVersion", "2.0"}, {"pciSlot", 7}});
    controller()["cache"]["status"] = 3;
    const auto alerts = pass();
    ASSERT_EQ(events(alerts),
              "Cntlr 2, Accelerator 8, Accelerator 11, Accelerator 14, Accelerator 16, "
              "Enclosure 6, Enclosure 3, EnclosureTemp 9, DiskDrive 2, DiskDrive 11, Volume 2");

    // The paths follow the new serial number at once. The texts about the controller do so only in its own alerts,
    // and its serial number not even there.
    EXPECT_EQ(fields(alerts[0], {"HWLogicalLocation", "HWFirmwareVersion", "HWManufacturer", "HWSerialNumber",
                                 "DeviceModel", "cvkDaCtrlrSlot"}),
              R"(
        AlertingManagedElement: root/cvq:ZOK_TAArrayController.CreationClassName="ZOK_TAArrayController",Name="NEW"
        HWLogicalLocation: T500 in Slot 7
        HWFirmwareVersion: Tarn Array Controller:2.0
        HWManufacturer: Maker
        HWSerialNumber: Tarn Array Controller:P123
        DeviceModel: T500
        cvkDaCtrlrSlot: 7
    )");
    EXPECT_EQ(table({alerts[2]}, {"ckvDaAccelCtrlrIndex", "cvkDaAccelErrCode"}), "2 6");
    EXPECT_EQ(fields(alerts[5], {"HWLogicalLocation", "HWSerialNumber", "DeviceModel", "cvkSsBoxCntlrHwLocation",
                                 "cvkSsBoxVendor", "cvkSsBoxCntlrIndex", "cvkSsBoxBusIndex"}),
              R"(
        AlertingManagedElement: root/cvq:ZOK_TAStorageEnclosureProcessor.CreationClassName="ZOK_TAStorageEnclosureProcessor",Name="2-3"
        HWLogicalLocation: Port 1E Box 1
        HWSerialNumber: Tarn Array Enclosure:E1
        DeviceModel: Shelf
        cvkSsBoxCntlrHwLocation: T400 in Slot 3
        cvkSsBoxVendor: Shelves
        cvkSsBoxCntlrIndex: 2
        cvkSsBoxBusIndex: 4
    )");
    EXPECT_EQ(fields(alerts[8],
                     {"HWFirmwareVersion", "HWLogicalLocation", "HWPhysicalLocation", "DeviceControllerLogicalLocation",
                      "HWSerialNumber", "DeviceModel", "VariableValues", "cvkDaPhyDrvCntlrIndex", "cvkDaPhyDrvIndex",
                      "cvkDaPhyDrvFailureCode", "cvkDaPhyDrvBusNumber"}),
              R"(
        AlertingManagedElement: root/cvq:ZOK_TADiskDrive.SystemCreationClassName="ZOK_TAArraySystem",CreationClassName="ZOK_TADiskDrive",SystemName="NEW",DeviceID="DISK7-Z1X"
        HWFirmwareVersion: Tarn Array Physical Drive:D2
        HWLogicalLocation: Physical Volume Port 1E Box 1 Bay 12
        HWPhysicalLocation: 12
        DeviceControllerLogicalLocation: T400 in Slot 3
        HWSerialNumber: Tarn Array Physical Disk: Z1 X
        DeviceModel: DISK  7
        VariableValues: ["DiskDriveStatusChange", "2", "Reason 20"]
        cvkDaPhyDrvCntlrIndex: 2
        cvkDaPhyDrvIndex: 196620
        cvkDaPhyDrvFailureCode: 20
        cvkDaPhyDrvBusNumber: 3
    )");
    EXPECT_EQ(table({alerts[9]}, {"VariableValues", "cvkDaPhyDrvSSDWearStatus"}),
              R"(["DiskDriveSSDStatusChange", "2", "Reason 20"] 2)");
    EXPECT_EQ(fields(alerts[10], {"HWLogicalLocation", "VariableValues", "cvkDaLogDrvCtlrIndex", "ckvDaLogDrvIndex",
                                  "cvkDaLogDrvStatus"}),
              R"(
        AlertingManagedElement: root/cvq:ZOK_TAStorageVolume.SystemCreationClassName="ZOK_TAArraySystem",CreationClassName="ZOK_TAStorageVolume",SystemName="NEW",DeviceID="V 1"
        HWLogicalLocation: Logical Volume 5 (RAID 5)
        VariableValues: ["StorageVolumeStateChange"]
        cvkDaLogDrvCtlrIndex: 2
        ckvDaLogDrvIndex: 5
        cvkDaLogDrvStatus: 3
    )");
}

TEST_F(Alerts, AControllerThatTellsNothingButItsFailure) {
    controller() = {{"status", 3}, {"disks", {{{"box", 3}, {"bay", 12}, {"status", 3}}}}};
    start();
    const auto alerts = pass();
    ASSERT_EQ(events(alerts), "Cntlr 2, DiskDrive 2");
    EXPECT_EQ(table({alerts[0]}, {"HWLogicalLocation", "DeviceModel", "HWSerialNumber", "cvkDaCtrlrSlot"}),
              R"("Tarn Array in Slot Unknown" absent absent 0)");
    EXPECT_EQ(host::parsePath(alerts[1]["AlertingManagedElement"].string())["DeviceID"].string(), "2-3:12");
}

TEST_F(Alerts, ADiskThatNoLongerTellsItsModelIsStillNamedAsItsDriveIs) {
    hardware["controllers"][0]["disks"] = {{{"serialNumber", " Z1 X"}, {"model", "NAMESAKE"}}};
    start();
    disk()["model"] = "";
    for (int status : {2, 3}) {
        disk()["status"] = status;
        const host::Path element = host::parsePath(pass().at(0)["AlertingManagedElement"].string());
        EXPECT_EQ(element["DeviceID"].string(), "DISK7-Z1X");
    }
}

TEST_F(Alerts, RecordsArePairedWhereverTheyMoveAndNewOnesRaiseNothing) {
    start();
    enclosure().update({{"box", 5}, {"fan", 0x8002}});
    disk()["status"] = 2;
    drive()["status"] = 3;
    const auto prepend = [&](const char* list, const Json& record) {
        controller()[list].insert(controller()[list].begin(), record);
    };
    prepend("enclosures", {{"box", 1}, {"fan", 0x8003}});
    prepend("disks", {{"bay", 1}, {"serialNumber", "N"}, {"status", 3}});
    prepend("logicalDrives", {{"serialNumber", "N"}, {"status", 4}});
    const auto alerts = pass();
    ASSERT_EQ(events(alerts), "Enclosure 5, DiskDrive 4, Volume 2");
    EXPECT_EQ(host::parsePath(alerts[0]["AlertingManagedElement"].string())["Name"].string(), "2-5");
    EXPECT_EQ(table({alerts[2]}, {"DeviceOperationalStatusPrevious"}), "[2]");
}

TEST_F(Alerts, WhatIsSeenWhileIndicationsAreOffIsNeverAlerted) {
    start(false);
    pass();
    breakEverything();
    EXPECT_EQ(events(pass()), "Accelerator 8, Accelerator 12, Accelerator 14, Accelerator 16");
    rig->indicationsOn();
    EXPECT_EQ(events(pass()), "");

    start(false);
    EXPECT_EQ(events(pass()), "");
    rig->indicationsOn();
    EXPECT_EQ(events(pass()), "");
}

TEST_F(Alerts, AChangeInTheBusesRepeatsTheCacheStatus) {
    start();
    controller()["scsiBuses"] = 2;
    EXPECT_EQ(events(pass()), "Accelerator 9");
}

TEST_F(Alerts, AFailedReadLosesNoAlert) {
    const Json healthy = hardware;
    for (const char* read : {"getControllerDataCount", "getTAData", "getDiskVectorCount", "getAllEnclosures",
                             "getAllPhysicalDisks", "getAllLogicalDisks"}) {
        SCOPED_TRACE(read);
        hardware = healthy;
        disk()["status"] = 2;
        start();
        controller()["cache"]["batteryStatus"] = 2;
        enclosure()["fan"] = 0x8003;
        disk()["status"] = 3;
        drive()["status"] = 3;
        controller()["failingReads"] = {read};
        EXPECT_THROW(pass(), std::exception);
        controller().erase("failingReads");
        EXPECT_EQ(events(pass()), "DiskDrive 4, Accelerator 8, Enclosure 6, DiskDrive 2, Volume 2");
    }
}

}  // namespace
