// What change detection writes to the log, and which lists it hands to the worker.
#include <sstream>

#include "Monitored.h"

namespace {

using namespace support;

class ChangeLog : public Monitored {
protected:
    /// What detection logs in one pass about the second controller.
    Text loggedInPass() {
        log.take();
        pass();
        whole = log.take();
        const std::string source = "ZOK_TAArrayController: ";
        std::istringstream text(whole.substr(whole.rfind(source + "manageDynamic()")));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            if (const auto at = line.find(source); at != std::string::npos) {
                lines.push_back(line.substr(at + source.size()));
            }
        }
        return Text(lines);
    }

    /// The same without the lines that every pass has.
    Text changesLoggedInPass() {
        const std::vector<std::string> lines = loggedInPass().lines();
        return Text({std::ranges::find(lines, "after first_status check") + 1, lines.end() - 1});
    }

    void startQuietly() {
        start(false);
        pass();
    }

    bool listed(const std::string& list) const { return whole.find("number of " + list + " 1:") != std::string::npos; }

    LogCapture log;
    std::string whole;
};

TEST_F(ChangeLog, TheFirstPassAndAQuietOne) {
    controller()["operationalStatus"] = 2;
    enclosure()["status"] = 3;
    drive()["status"] = 5;
    disk().update({{"status", 3}, {"wear", {{"status", 6}}}});
    start();
    EXPECT_EQ(loggedInPass(), R"(
        manageDynamic()
        indications enabled
        ControllerPath: root/cvq:ZOK_TAArrayController.CreationClassName="ZOK_TAArrayController",Name="P123"
        send controller P123 operational status not OK
        before enclosure check
        Enclosure 0 path: root/cvq:ZOK_TAStorageEnclosure.CreationClassName="ZOK_TAStorageEnclosure",Tag="2-3"
        send TA Enclosure 0 Status bad indication Degraded (3)
        before logical disk check
        Logical disk 0 path: root/cvq:ZOK_TAStorageVolume.SystemCreationClassName="ZOK_TAArraySystem",CreationClassName="ZOK_TAStorageVolume",SystemName="P123",DeviceID="V 1"
        send TA Logical V 1 Disk Status bad indication Unknown (5)
        before physical disk check
        Physical disk 0 path: root/cvq:ZOK_TADiskDrive.SystemCreationClassName="ZOK_TAArraySystem",CreationClassName="ZOK_TADiskDrive",SystemName="P123",DeviceID="DISK7-Z1X"
        TA Physical Disk  Z1 X Status not OK: Failed (3)
        Send Indication 2
        TA Physical Disk  Z1 X SSD Wearout Status not OK: Unknown (6)
        after first_status check
        return manageDynamic
    )");

    rig->indicationsOff();
    controller()["failingReads"] = {"getTAData", "getAllEnclosures", "getAllPhysicalDisks", "getAllLogicalDisks"};
    EXPECT_EQ(loggedInPass(), R"(
        manageDynamic()
        after first_status check
        return manageDynamic
    )");
    for (const char* list : {"current enclosures", "current logical disks", "current physical disks"}) {
        EXPECT_TRUE(listed(list)) << list;
    }
}

TEST_F(ChangeLog, ControllerData) {
    startQuietly();
    controller()["temperature"] = 40;
    EXPECT_EQ(changesLoggedInPass(), R"(
        Controller Data count changed: Old: 1 New: 2
        after controller check
    )");

    rig->indicationsOn();
    controller().merge_patch(Json::parse(R"({
        "serialNumber": "NEW", "operationalStatus": 3, "firmwareVersion": "2.0", "manufacturer": "Other", "model": "T500",
        "rebuildPriority": 1, "expandPriority": 3, "sasPorts": 8, "scsiBuses": 2,
        "cache": {"batteryStatus": 3, "board": 1, "battery": 2, "status": 2, "state": 6, "parityReadErrors": 11,
                  "parityWriteErrors": 12},
        "encryption": {"selfTest": 2, "cspNvram": null}})"));
    EXPECT_EQ(changesLoggedInPass(), R"(
        Controller Data count changed: Old: 2 New: 3
        Controller data changed
        Unexpected TA P123 Data Changed ChangeMask: 0x6f0fde1
        TA P123 Data Op Status Change Old: OK (1), New: Failed (3)
        send controller operational status changed indication
        Send Indication 2
        TA P123 Data FW Change Old: 1.0, New: 2.0
        TA P123 Data Mfg Change Old: Maker, New: Other
        TA P123 Data Model Change Old: T400, New: T500
        TA P123 Data Battery Status Change Old: OK (1), New: Charging (3)
        Send Indication 7
        TA P123 Data Cache Board Present Change Old: Unknown (0), New: Present (1)
        TA P123 Data Cache Has Battery Change Old: Unknown (0), New: Absent (2)
        TA P123 Data Cache Status Change Old: OK (1), New: Temporarily Disabled (2)
        Send Indication 10
        TA P123 Data Parity Cache Read Errors Change Old: 0, New: 11
        TA P123 Data Parity Cache Write Errors Change Old: 0, New: 12
        TA P123 Data Rebuild Priority Change Old: Unknown (0), New: Low (1)
        TA P123 Data Expand Priority Change Old: Unknown (0), New: High (3)
        TA P123 Data Number of SAS Ports Change Old: 0, New: 8
        TA P123 Data Number of SCSI Buses Change Old: 0, New: 2
        TA P123 Data Cache State Change Old: State 5 (5), New: State 6 (6)
        TA P123 Data Encrypt Self Test Status Change Old: 1, New: 2
        TA P123 Data Encrypt CSPNvram Status Change Old: 1, New: 0
        after controller check
    )");
}

TEST_F(ChangeLog, ChangedRecords) {
    disk()["remainingBlocks"] = 5000000000;
    drive().update({{"blocks", 7000000000}, {"label", "old"}});
    startQuietly();
    enclosure().update(Json::parse(R"({"box": 4, "boxOnPort": 2, "paths": ["1E", "2E"], "fan": "0x8002",
                                       "powerSupply": "0x8005", "temperature": "0x800B"})"));
    disk().update(Json::parse(R"({"box": 4, "bay": 1, "id": 3012, "status": 2, "wear": {"status": 5}, "statistics": {},
                                  "configuration": 3, "remainingBlocks": 6000000000, "activeSpare": true})"));
    drive().update({{"blocks", 8000000000}, {"label", "new"}, {"tolerance", 7}, {"status", 3}});
    EXPECT_EQ(changesLoggedInPass(), R"(
        Disk vector count changed: Old: 1 New: 2
        TA P123 Removed Enclosure : E1
        TA P123 Added Enclosure: E1
        TA P123 Changed Enclosure : E1
        TA Enclosure Box Change Old: 1, New: 2
        TA Enclosure Box Index Change Old: 3, New: 4
        TA Enclosure Path Change Old: Port 1E Box 1, New: Port 1E,2E Box 2
        TA Enclosure Fan Status Change Old: OK (32769), New: Degraded (32770)
        TA Enclosure Power Supply Status Change Old: OK (32774), New: Not Redundant (32773)
        TA Enclosure Temp Sensor Status Change Old: OK (32777), New: Failed (32779)
        after enclosure check
        TA P123 Changed Physical Disk:  Z1 X
        TA Physical Disk Box Change Old: 1, New: 2
        TA Physical Disk Bay Change Old: 12, New: 1
        TA Physical Disk Path Change Old: Port 1E Box 1, New: Port 1E,2E Box 2
        TA Physical Disk Status Change Old: OK (1), New: Predictive Failure (2)
        TA Physical Disk SSD Status Change Old: OK (1), New: Worn Out (5)
        TA Physical Disk Config Change Old: 2, New: 3
        TA Physical Disk Has MNP Change Old: 0, New: 1
        TA Physical Disk Remaining Blocks Change Old: 5000000000, New: 6000000000
        TA Physical Disk Active Spare Change Old: 0, New: 1
        after physical disk check
        TA P123 Logical Disk 0 last physicals start: 1
        TA P123 Changed Logical Disk: V 1
        TA Logical Disk Total Blocks Change Old: 7000000000, New: 8000000000
        TA Logical Disk Drive Label Change Old: old, New: new
        TA Logical Disk Tolerance Change Old: RAID 5 (5), New: RAID 6 (7)
        TA Logical Disk Status Change Old: OK (2), New: Failed (3)
        TA P123 Logical Disk 0 last physicals end: 1
    )");
    for (const char* list : {"path change enclosures", "path change physical disks", "config changed physical disks",
                             "spare state change physical disks"}) {
        EXPECT_TRUE(listed(list)) << list;
    }
}

TEST_F(ChangeLog, ReplacedRecords) {
    startQuietly();
    disk()["serialNumber"] = "Z2";
    drive().update({{"serialNumber", "V2"}, {"dataDisks", {1}}});
    EXPECT_EQ(changesLoggedInPass(), R"(
        Disk vector count changed: Old: 1 New: 2
        after enclosure check
        TA P123 Removed Physical Disk:  Z1 X
        TA P123 Added Physical Disk: Z2
        after physical disk check
        TA P123 Removed Logical Disk: V 1
        TA P123 Added Logical Disk: V2
        TA P123 Logical Disk 0 last physicals start: 0
        TA P123 Logical Disk 0 last physicals end: 0
    )");
    EXPECT_EQ(changesLoggedInPass(), "");
}

}  // namespace
