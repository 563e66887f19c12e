// What each alert and its trap carry, as a client and the management processor get them.
#include <algorithm>

#include <gmock/gmock.h>

#include "support/Rig.h"

namespace {

using namespace support;
using Names = std::vector<std::string>;

// No two indexes are alike, so that none can stand in for another unnoticed.
constexpr const char* server = R"({
    "hostName": "node7",
    "controllers": [{"serialNumber": "C1", "operationalStatus": "ok"}, {
        "serialNumber": "C2", "manufacturer": "Maker", "model": "TA 900", "firmwareVersion": "6.30", "pciSlot": 9,
        "operationalStatus": "ok", "ports": ["1E"],
        "cache": {"status": "ok", "batteryStatus": "ok", "state": 7, "serialNumber": "K1", "sizeInBytes": 1048575},
        "encryption": {"selfTest": "ok", "cspNvram": "ok"},
        "enclosures": [{"box": 3, "paths": ["1E"], "serialNumber": "E1", "manufacturer": "Boxes", "model": "Shelf"}],
        "logicalDrives": [{"serialNumber": "V1", "number": 5, "tolerance": "RAID 0", "dataDisks": [3007]}],
        "disks": [{"box": 3, "bay": 7, "serialNumber": "D1", "model": "M1", "firmwareVersion": "F1",
                   "lastFailureReason": "0x0114", "wear": {}}]
    }]
})";

/// A new value of a field, and the alert that it must raise.
struct Step {
    Json value;
    // One row of table(): EventID, TrapID, the flags, then the properties named in walk(), with
    // "absent" for a missing one. An empty text means that the step must raise no alert.
    const char* expected;
};

// Runs the provider against the hardware in server and compares what comes out with literal texts.
// Tests edit fields through change() or walk(), which run a pass and then refill alerts and traps,
// so both members hold only the results of the latest pass. After a walk() they belong to its last
// step, and so the order of the steps decides what the checks below it see.
class Alerts : public testing::Test {
protected:
    // Indications go on before the first pass, which takes in the healthy hardware as the state
    // that later passes are compared with. It must raise nothing itself: its alerts are not taken
    // here and would turn up in the first change().
    Alerts() {
        rig.indicationsOn();
        rig.pass();
    }

    /// A field of the second controller.
    Json& field(const std::string& pointer) { return rig.hardware()["controllers"][1][Json::json_pointer(pointer)]; }

    void change(const std::string& pointer, const Json& value) {
        field(pointer) = value;
        rig.pass();
        alerts = rig.takeIndications();
        traps = rig.takeTraps();
    }

    /// Compares EventID, TrapID, the flags and the named properties of each step's alert, and its trap with those.
    void walk(const std::string& pointer, Names names, const std::vector<Step>& steps) {
        // The names go in front, so that expected rows open alike: "2" 3015 16 is event 2, trap
        // 3015, flags 16. They are inserted into the function's own copy, which is why names is
        // taken by value.
        names.insert(names.begin(), {"EventID", "TrapID", "cvkHoTrapFlags"});
        for (const Step& step : steps) {
            SCOPED_TRACE(pointer + " = " + step.value.dump());
            change(pointer, step.value);
            EXPECT_EQ(table(alerts, names), step.expected);
            // Holds for steps without a trap too: an alert with no TrapID adds nothing to one
            // side, and the missing trap adds nothing to the other.
            EXPECT_EQ(trapValues(), trapProperties());
        }
    }

    /// The one alert, less what the builder and the database give to all.
    Text ownProperties() const {
        return textWithout(alerts.at(0),
                           {"IndicationIdentifier", "IndicationTime", "PerceivedSeverity", "SystemName",
                            "AlertingManagedElement", "AlertingElementFormat", "Description", "AlertType",
                            "ProviderName", "RecommendedActions", "SystemCreationClassName", "Summary", "EventCategory",
                            "ProbableCause", "ProbableCauseDescription", "IndicationOIDs"});
    }

    /// The text of the one trap, with "*" for the enterprise's prefix.
    Text trap() const { return shortened(text(traps.at(0)).lines()); }

    /// IndicationOIDs, an element a line.
    Text oids() const {
        Names lines;
        for (const host::Value& oid : alerts.at(0)["IndicationOIDs"].elements()) {
            lines.push_back(oid.isNull() ? "unset" : oid.string().empty() ? "empty" : oid.string());
        }
        return shortened(lines);
    }

    /// IndicationOIDs must be the trap's own, two empty texts, those of its further varbinds, and "-1" up to its size.
    void expectOidsOfTheTrap(std::size_t size) const {
        Names expected{"*.0." + std::to_string(traps.at(0).number), "empty", "empty"};
        // Starts at 2 because the first two varbinds, the flags and sysName, are the two empty
        // texts above. A trap with 7 varbinds thus gives 1 + 2 + 5 = 8 elements, and a size of 10
        // adds two "-1".
        for (std::size_t i = 2; i < traps.at(0).varbinds.size(); ++i) {
            expected.push_back(traps.at(0).varbinds[i].oid);
        }
        expected.resize(size, "-1");
        EXPECT_EQ(oids(), shortened(expected));
    }

    Rig rig{server, {.providers = {storageProvider}}};
    std::vector<host::Instance> alerts;
    std::vector<host::Trap> traps;

private:
    static Text shortened(Names lines) {
        constexpr std::string_view enterprise = "1.3.6.1.4.1.98765";
        for (std::string& line : lines) {
            if (line.starts_with(enterprise)) {
                line.replace(0, enterprise.size(), "*");
            }
        }
        return Text(std::move(lines));
    }

    Names trapValues() const {
        Names values;
        for (const host::Trap& each : traps) {
            values.push_back(std::to_string(each.number));
            std::ranges::transform(each.varbinds, std::back_inserter(values), host::valueText);
        }
        return values;
    }

    /// The values from TrapID up to IndicationOIDs, which comes last.
    Names trapProperties() const {
        Names values;
        for (const host::Instance& alert : alerts) {
            // Relies on the order in which the alert lists its properties. Without a TrapID the
            // search stops at end() and the loop does not run, so such an alert adds no values.
            auto property = std::ranges::find(alert.properties, "TrapID", &host::Property::name);
            for (; property != alert.properties.end() && property->name != "IndicationOIDs"; ++property) {
                values.push_back(host::toText(property->value));
            }
        }
        return values;
    }
};

// Checks the common properties once, so that the other tests can drop them through
// ownProperties(). The last identifier ends in 2.4: 2 for the second controller and 4 for box 3,
// counted one higher.
TEST_F(Alerts, EveryAlertCarriesItsRecordAndItsOrigin) {
    const std::time_t before = std::time(nullptr);
    change("/enclosures/0/temperature", "failed");

    ASSERT_EQ(classNames(alerts), "ZOK_TarnArrayStorageEnclosureTempIndication");
    const host::Instance& alert = alerts[0];
    EXPECT_EQ(alert.path.nameSpace, "root/cvq");
    EXPECT_EQ(textWithout(alert, {"IndicationIdentifier", "IndicationTime", "AlertingManagedElement"}), R"(
        PerceivedSeverity uint16 6
        SystemName string "node7"
        AlertingElementFormat uint16 2
        HWLogicalLocation string "Port 1E Box 3"
        HWSerialNumber string "Tarn Array Enclosure:E1"
        DeviceModel string "Shelf"
        Description string "The enclosure is hot enough to damage its disks."
        EventID string "9"
        AlertType uint16 6
        ProviderName string "ZOKTarnArray"
        RecommendedActions string[] ["Restore the cooling now, or power the enclosure off."]
        SystemCreationClassName string "ZOK_ComputerSystem"
        Summary string "Enclosure temperature critical"
        EventCategory uint16 5
        ProbableCause uint16 51
        ProbableCauseDescription string "Temperature Unacceptable"
        TrapID sint32 8009
        cvkHoTrapFlags sint32 16
        sysName string "node7"
        cvkTAEncTempTrapStatus sint32 4
        IndicationOIDs string[] ["1.3.6.1.4.1.98765.0.8009", "", "", "1.3.6.1.4.1.98765.8.2.1.1.9.2.4"]
    )");
    EXPECT_THAT(alert["AlertingManagedElement"].string(), testing::HasSubstr("ZOK_TAStorageEnclosureProcessor"));
    EXPECT_NEAR(static_cast<double>(alert["IndicationTime"].dateTime().microseconds) / 1e6, static_cast<double>(before),
                60);
    EXPECT_EQ(trap(), R"(
        trap 8009
        *.11.2.11.1 int32 16
        1.3.6.1.2.1.1.5 string "node7"
        *.8.2.1.1.9.2.4 int32 4
    )");
    // The trap has to leave before the indication. Only takeOrder() can show this, as alerts and
    // traps are kept in separate lists.
    EXPECT_EQ(rig.takeOrder(), "trap 8009\nindication ZOK_TarnArrayStorageEnclosureTempIndication");
}

// Ends on "ok", so the texts below describe the recovery: event 1, flags 8 and status 2. Slot 9 is
// a varbind's value, while the identifiers end in the controller's index, 2.
TEST_F(Alerts, Controller) {
    walk("/operationalStatus", {"cvkDaCtrlrBoardStatus"}, {{"failed", R"("2" 3015 16 3)"}, {"ok", R"("1" 3015 8 2)"}});
    EXPECT_EQ(classNames(alerts), "ZOK_TarnArrayCntlrIndication");
    EXPECT_EQ(ownProperties(), R"(
        HWLogicalLocation string "TA 900 in Slot 9"
        HWFirmwareVersion string "Tarn Array Controller:6.30"
        HWManufacturer string "Maker"
        HWSerialNumber string "Tarn Array Controller:C2"
        DeviceModel string "TA 900"
        EventID string "1"
        VariableNames string[] ["FailureDescription", "CacheSizeTotal", "CacheSerialNumber"]
        VariableTypes uint16[] [1, 5, 1]
        VariableValues string[] ["ControllerStateChange", "1048575", "K1"]
        TrapID sint32 3015
        cvkHoTrapFlags sint32 8
        sysName string "node7"
        cvkDaCtrlrSlot sint32 9
        cvkDaCtrlrBoardStatus sint32 2
    )");
    EXPECT_EQ(trap(), R"(
        trap 3015
        *.11.2.11.1 int32 8
        1.3.6.1.2.1.1.5 string "node7"
        *.3.2.2.1.1.5.2 int32 9
        *.3.2.2.1.1.10.2 int32 2
    )");
    expectOidsOfTheTrap(5);
}

// The cache state stays 7 throughout, yet the error code is 5 only for the two disabled statuses
// and 2 for "failed" and "ok": in these steps the state counts only while the cache is disabled.
TEST_F(Alerts, Cache) {
    walk("/cache/status", {"ckkDaAccelStatus", "cvkDaAccelErrCode"},
         {
             {"failed", R"("12" 3038 16 9 2)"},
             {"ok", R"("9" 3038 8 3 2)"},
             {"temporarily disabled", R"("10" 3038 8 4 5)"},
             {"permanently disabled", R"("11" 3038 12 5 5)"},
         });
    EXPECT_EQ(classNames(alerts), "ZOK_TarnArrayIndication");
    // The same size appears twice: as 1048575 bytes in VariableValues and as 1023 in
    // cvkDaAccelTotalMemory, since 1048575 / 1024 is rounded down.
    EXPECT_EQ(ownProperties(), R"(
        HWLogicalLocation string "TA 900 in Slot 9"
        HWFirmwareVersion string "Tarn Array Controller:6.30"
        HWManufacturer string "Maker"
        HWSerialNumber string "Tarn Array Controller:C2"
        DeviceModel string "TA 900"
        EventID string "11"
        VariableNames string[] ["FailureDescription", "CacheSizeTotal", "CacheSerialNumber"]
        VariableTypes uint16[] [1, 5, 1]
        VariableValues string[] ["ControllerCacheStateChange", "1048575", "K1"]
        TrapID sint32 3038
        cvkHoTrapFlags sint32 12
        sysName string "node7"
        cvkDaCtrlrHwLocation string "TA 900 in Slot 9"
        cvkDaCtrlrModel string "27"
        ckvDaAccelCtrlrIndex sint32 2
        cvkDaAccelSerialNumber string "K1"
        cvkDaAccelTotalMemory sint32 1023
        ckkDaAccelStatus sint32 5
        cvkDaAccelErrCode sint32 5
    )");
    EXPECT_EQ(trap(), R"(
        trap 3038
        *.11.2.11.1 int32 12
        1.3.6.1.2.1.1.5 string "node7"
        *.3.2.2.1.1.20.2 string "TA 900 in Slot 9"
        *.3.2.2.1.1.2.2 string "27"
        *.3.2.2.2.1.1.2 int32 2
        *.3.2.2.2.1.11.2 string "K1"
        *.3.2.2.2.1.12.2 int32 1023
        *.3.2.2.2.1.2.2 int32 5
        *.3.2.2.2.1.5.2 int32 5
    )");
    expectOidsOfTheTrap(10);
}

TEST_F(Alerts, TheCacheStateGivesTheErrorCode) {
    const std::map<int, int> errorCodes{{0, 2},   {1, 2},   {2, 15},  {3, 12},  {4, 4},   {5, 6},   {6, 9},  {7, 5},
                                        {8, 5},   {9, 13},  {10, 10}, {11, 3},  {12, 8},  {13, 17}, {14, 2}, {15, 21},
                                        {16, 25}, {17, 26}, {18, 27}, {19, 28}, {20, 29}, {21, 1}};
    for (const auto& [state, errorCode] : errorCodes) {
        SCOPED_TRACE(state);
        field("/cache/state") = state;
        // Switches between the two disabled statuses, so that the status itself changes at each
        // state. That works because the map is walked in rising order without gaps: 6 is even and
        // temporary, 7 is odd and permanent.
        change("/cache/status", state % 2 == 0 ? "temporarily disabled" : "permanently disabled");
        EXPECT_EQ(table(alerts, {"cvkDaAccelErrCode"}), std::to_string(errorCode));
    }
}

TEST_F(Alerts, OfBatteryAndEncryptionEventsOnlyAFailedBatteryHasATrap) {
    walk("/encryption/selfTest", {}, {{"failed", R"("14" absent absent)"}});
    walk("/encryption/cspNvram", {}, {{"failed", R"("16" absent absent)"}, {"ok", R"("15" absent absent)"}});

    // 3221225472 bytes, more than a signed 32-bit number holds. The alert must give it in full in
    // VariableValues, and the trap in units of 1024 bytes, as 3145728.
    field("/cache/sizeInBytes") = 3U << 30;
    walk("/cache/batteryStatus", {"sysName", "cvkDaAccelTotalMemory", "ckkDaAccelStatus"},
         {
             {"charging", R"("7" absent absent absent absent absent)"},
             {"ok", R"("6" absent absent absent absent absent)"},
             {"failed", R"("8" 3040 16 "node7" 3145728 absent)"},
         });
    EXPECT_EQ(traps.at(0).varbinds.size(), 7U);
    EXPECT_EQ(alerts.at(0)["VariableValues"].elements().at(1).string(), "3221225472");
    expectOidsOfTheTrap(10);
}

TEST_F(Alerts, Volume) {
    // The trap numbers the statuses in its own way: 0x8002 becomes 10 and 0x8004 becomes 5, while
    // 0x800C, 0x8011 and 0x8012 all become 1 and differ only in EventID.
    walk("/logicalDrives/0/status", {"cvkDaLogDrvStatus"},
         {
             {3, R"("2" 3034 16 1)"},        {4, R"("2" 3034 16 3)"},        {2, R"("1" 3034 8 2)"},
             {0x8000, R"("3" 3034 12 9)"},   {0x8002, R"("3" 3034 12 10)"},  {0x8003, R"("3" 3034 12 11)"},
             {0x8004, R"("3" 3034 12 5)"},   {0x8005, R"("3" 3034 12 4)"},   {0x8008, R"("3" 3034 12 6)"},
             {0x8009, R"("3" 3034 12 7)"},   {0x800A, R"("3" 3034 12 8)"},   {0x800B, R"("3" 3034 12 16)"},
             {0x800C, R"("3" 3034 12 1)"},   {0x800D, R"("4" 3034 12 15)"},  {0x8001, R"("5" 3034 12 12)"},
             {0x8007, R"("6" 3034 12 14)"},  {0x8006, R"("7" 3034 12 13)"},  {0x800E, R"("8" 3034 16 20)"},
             {0x8011, R"("9" 3034 12 1)"},   {0x8010, R"("10" 3034 16 24)"}, {0x8012, R"("13" 3034 12 1)"},
             {0x8018, R"("12" 3034 12 19)"}, {0x8017, R"("11" 3034 12 18)"},
         });
    EXPECT_EQ(classNames(alerts), "ZOK_TarnArrayStorageVolumeIndication");
    // The last step went from 0x8018 to 0x8017, that is from 32792 to 32791, as the previous and
    // the present status show. Drive number 5 appears as 6 in the location, the index and the
    // identifiers. The delimiter x is needed because the text itself contains a parenthesis
    // followed by a quote.
    EXPECT_EQ(ownProperties(), R"x(
        EventID string "11"
        HWLogicalLocation string "Logical Volume 6 (RAID 0)"
        VariableNames string[] ["FailureDescription"]
        VariableTypes uint16[] [1]
        VariableValues string[] ["StorageVolumeStateChange"]
        DeviceOperationalStatus uint16[] [3, 32791]
        DeviceOperationalStatusPrevious uint16[] [3, 32792]
        TrapID sint32 3034
        cvkHoTrapFlags sint32 12
        sysName string "node7"
        cvkDaCtrlrHwLocation string "Logical Volume 6 (RAID 0)"
        cvkDaLogDrvCtlrIndex sint32 2
        ckvDaLogDrvIndex sint32 6
        cvkDaLogDrvStatus sint32 18
    )x");
    EXPECT_EQ(trap(), R"x(
        trap 3034
        *.11.2.11.1 int32 12
        1.3.6.1.2.1.1.5 string "node7"
        *.3.2.2.1.1.20.2 string "Logical Volume 6 (RAID 0)"
        *.3.2.3.1.1.1.2.6 int32 2
        *.3.2.3.1.1.2.2.6 int32 6
        *.3.2.3.1.1.4.2.6 int32 18
    )x");
    expectOidsOfTheTrap(7);
}

// What a status raises depends on the one before it: "one path failed" and the return to "ok" are
// silent at first, but after "predictive failure" the same "one path failed" raises event 5.
// Reordering the steps would change the expected rows. The failure code 276 is 0x0114, the disk's
// lastFailureReason; several statuses report 0 instead.
TEST_F(Alerts, DiskStatus) {
    walk("/disks/0/status", {"cvkDaPhyDrvStatus", "cvkDaPhyDrvFailureCode"},
         {
             {"one path failed", ""},
             {"ok", ""},
             {"predictive failure", R"("4" 3046 12 4 0)"},
             {"one path failed", R"("5" 3046 8 2 0)"},
             {"erase queued", R"("5" 3046 12 7 276)"},
             {"erasing", R"("13" 3046 12 5 0)"},
             {"erase completed", R"("14" 3046 12 6 0)"},
             {"rebuilding", R"("3" absent absent absent absent)"},
             {"ok", R"("1" 3046 8 2 0)"},
             {"unknown extended", R"("5" 3046 12 1 276)"},
             {"failed", R"("2" 3046 16 3 276)"},
         });
    EXPECT_EQ(classNames(alerts), "ZOK_TarnArrayDiskDriveIndication");
    // The disk's index joins box and bay: 3 * 65536 + 7 = 196615. It serves as a value and, after
    // the controller's 2, as the end of the identifiers in the disk table.
    EXPECT_EQ(ownProperties(), R"(
        HWFirmwareVersion string "Tarn Array Physical Drive:F1"
        HWLogicalLocation string "Physical Volume Port 1E Box 3 Bay 7"
        HWPhysicalLocation string "7"
        DeviceControllerLogicalLocation string "TA 900 in Slot 9"
        HWSerialNumber string "Tarn Array Physical Disk:D1"
        DeviceModel string "M1"
        EventID string "2"
        VariableNames string[] ["FailureDescription", "DriveInterface", "LastFailureDescription"]
        VariableTypes uint16[] [1, 4, 1]
        VariableValues string[] ["DiskDriveStatusChange", "3", "Reason 276"]
        TrapID sint32 3046
        cvkHoTrapFlags sint32 16
        sysName string "node7"
        cvkDaCntlrHwLocation string "TA 900 in Slot 9"
        cvkDaPhyDrvCntlrIndex sint32 2
        cvkDaPhyDrvIndex sint32 196615
        cvkDaPhyDrvLocationString string "Physical Volume Port 1E Box 3 Bay 7"
        cvkDaPhyDrvType sint32 4
        cvkDaPhyDrvModel string "M1"
        cvkDaPhyDrvFWRev string "F1"
        cvkDaPhyDrvSerialNum string "D1"
        cvkDaPhyDrvFailureCode sint32 276
        cvkDaPhyDrvStatus sint32 3
        cvkDaPhyDrvBusNumber sint32 3
    )");
    // The failure code travels as int16 here, while the alert holds it as sint32; walk() does not
    // show this, as it compares values without their types.
    EXPECT_EQ(trap(), R"(
        trap 3046
        *.11.2.11.1 int32 16
        1.3.6.1.2.1.1.5 string "node7"
        *.3.2.2.1.1.20.2 string "TA 900 in Slot 9"
        *.3.2.5.1.1.1.2.196615 int32 2
        *.3.2.5.1.1.2.2.196615 int32 196615
        *.3.2.5.1.1.64.2.196615 string "Physical Volume Port 1E Box 3 Bay 7"
        *.3.2.5.1.1.60.2.196615 int32 4
        *.3.2.5.1.1.3.2.196615 string "M1"
        *.3.2.5.1.1.4.2.196615 string "F1"
        *.3.2.5.1.1.51.2.196615 string "D1"
        *.3.2.5.1.1.55.2.196615 int16 276
        *.3.2.5.1.1.37.2.196615 int32 3
        *.3.2.5.1.1.50.2.196615 int32 3
    )");
    expectOidsOfTheTrap(15);
}

// Wear status 0 goes out as trap 3046 without cvkDaPhyDrvSSDWearStatus; 1 to 5 go out as trap
// 3049, which carries it as its last varbind. The disk's own status is not touched here, so a
// change of wear alone must be enough.
TEST_F(Alerts, DiskWear) {
    walk("/disks/0/wear/status", {"cvkDaPhyDrvStatus", "cvkDaPhyDrvFailureCode", "cvkDaPhyDrvSSDWearStatus"},
         {
             {0, R"("12" 3046 8 2 0 absent)"},
             {1, R"("8" 3049 16 4 0 1)"},
             {2, R"("11" 3049 16 4 0 2)"},
             {3, R"("10" 3049 16 4 0 3)"},
             {4, R"("9" 3049 16 4 0 4)"},
             {5, R"("6" 3049 12 8 0 5)"},
         });
    EXPECT_EQ(trap().lines().back(), "*.3.2.5.1.1.73.2.196615 int32 5");
    expectOidsOfTheTrap(15);
}

TEST_F(Alerts, DisksThatAreBadFromTheStart) {
    // The first disk's serial number, "-NoSerialNum-", is passed on in cvkDaPhyDrvSerialNum, but
    // HWSerialNumber must be absent. The second disk has no wear object, and its status alone must
    // select trap 3049.
    field("/disks") = Json::parse(R"([
        {"box": 3, "bay": 7, "serialNumber": "-NoSerialNum-", "interface": "SATA", "status": "not authenticated",
         "lastFailureReason": 1},
        {"box": 3, "bay": 8, "serialNumber": "D2", "interface": "SCSI", "status": "worn out"}])");
    // The fixture's rig has already passed over a healthy disk, so it could only show a change.
    // The new one meets the bad disks on its first pass and must raise their alerts then.
    Rig started = rig.afresh();
    started.indicationsOn();
    started.pass();
    EXPECT_EQ(table(started.takeIndications(),
                    {"EventID", "TrapID", "cvkHoTrapFlags", "cvkDaPhyDrvStatus", "cvkDaPhyDrvFailureCode",
                     "cvkDaPhyDrvType", "cvkDaPhyDrvSerialNum", "HWSerialNumber", "cvkDaPhyDrvSSDWearStatus"}),
              R"x(
        "7" 3046 16 9 0 3 "-NoSerialNum-" absent absent
        "6" 3049 12 8 0 1 "D2" "Tarn Array Physical Disk:D2" 32774
    )x");
}

TEST_F(Alerts, Enclosure) {
    walk("/enclosures/0/temperature", {"cvkTAEncTempTrapStatus"},
         {{"degraded", R"("8" 8010 12 3)"}, {"ok", R"("7" 8011 8 2)"}});

    const Names status{"cvkSsBoxFanorPowerSupplyStatus"};
    walk("/enclosures/0/fan", status,
         {{"failed", R"("6" 8029 16 3)"}, {"ok", R"("4" 8029 8 2)"}, {"degraded", R"("5" 8029 12 5)"}});
    EXPECT_EQ(trap().lines().at(9), "*.8.2.1.1.7.2.4 int32 5");

    // The fan is still "degraded" from the walk above. Each step must nevertheless raise just one
    // alert, so a fault that has not changed must not be reported again.
    walk("/enclosures/0/powerSupply", status,
         {{"not redundant", R"("1" 8031 12 3)"}, {"ok", R"("2" 8031 8 2)"}, {"failed", R"("3" 8031 12 3)"}});
    EXPECT_EQ(classNames(alerts), "ZOK_TarnArrayStorageEnclosureIndication");
    EXPECT_EQ(ownProperties(), R"(
        HWLogicalLocation string "Port 1E Box 3"
        HWSerialNumber string "Tarn Array Enclosure:E1"
        DeviceModel string "Shelf"
        EventID string "3"
        TrapID sint32 8031
        cvkHoTrapFlags sint32 12
        sysName string "node7"
        cvkSsBoxCntlrHwLocation string "TA 900 in Slot 9"
        cvkSsBoxCntlrIndex sint32 2
        cvkSsBoxBusIndex sint32 4
        cvkSsBoxVendor string "Boxes"
        cvkSsBoxModel string "Shelf"
        cvkSsBoxSerialNumber string "E1"
        cvkSsBoxFanorPowerSupplyStatus sint32 3
        cvkSsBoxLocationString string "Port 1E Box 3"
    )");
    EXPECT_EQ(trap(), R"(
        trap 8031
        *.11.2.11.1 int32 12
        1.3.6.1.2.1.1.5 string "node7"
        *.8.2.1.1.18.2.4 string "TA 900 in Slot 9"
        *.8.2.1.1.1.2.4 int32 2
        *.8.2.1.1.2.2.4 int32 4
        *.8.2.1.1.6.2.4 string "Boxes"
        *.8.2.1.1.4.2.4 string "Shelf"
        *.8.2.1.1.17.2.4 string "E1"
        *.8.2.1.1.11.2.4 int32 3
        *.8.2.1.1.23.2.4 string "Port 1E Box 3"
    )");
    expectOidsOfTheTrap(11);
}

/// A record in hexadecimal: its three head words, then the identifier and the value, each filled up with zeros.
std::string record(const std::string& head, const std::string& oid, const std::string& value) {
    // Two digits make a byte, so "1401" in a field of 48 bytes is followed by 92 zeros. The digits
    // must fit their field: a longer text would make the unsigned difference wrap to a huge
    // length.
    const auto filled = [](std::string digits, std::size_t bytes) {
        std::erase(digits, ' ');
        return digits + std::string(2 * bytes - digits.size(), '0');
    };
    return filled(head, 12) + filled(oid, 96) + filled(value, 48);
}

TEST_F(Alerts, VarbindsByteForByte) {
    // 60 characters, longer than the 48 bytes of a value. The record keeps 47 and a closing zero
    // byte, while the alert keeps the whole name. walk() would not do here, since it wants both
    // values alike.
    const std::string longName = std::string(46, 'a') + "bcdefghijklmno";
    rig.hardware()["hostName"] = longName;
    change("/disks/0/status", "failed");

    const std::vector<host::Varbind>& varbinds = traps.at(0).varbinds;
    // Words have 32 bits with the low byte first: cd810100 is 0x000181cd, or 98765.
    const std::string enterprise = "01000000 03000000 06000000 01000000 04000000 01000000 cd810100 ";
    const std::string diskTable = enterprise + "03000000 02000000 05000000 01000000 01000000 ";
    std::string cutName;
    for (int i = 0; i < 46; ++i) {
        cutName += "61";
    }
    // The second head word counts the identifier's parts, here 7 + 4 = 11 (0b), and the third the
    // bytes of the value, here 4. The value 10000000 is 16, the flags of a failed disk.
    EXPECT_EQ(varbinds.at(0).record,
              record("02000000 0b000000 04000000", enterprise + "0b000000 02000000 0b000000 01000000", "10000000"));
    EXPECT_EQ(varbinds.at(1).record,
              record("04000000 08000000 2f000000",
                     "01000000 03000000 06000000 01000000 02000000 01000000 01000000 05000000", cutName + "62 00"));
    // The identifier has 7 + 5 + 3 = 15 parts (0f), and 07000300 is the disk's index, 196615. A
    // text's length leaves out the closing zero: "M1" counts 2.
    EXPECT_EQ(varbinds.at(7).record,
              record("04000000 0f000000 02000000", diskTable + "03000000 02000000 07000300", "4d31 00"));
    // The int16 failure code takes two bytes: 1401 is 0x0114, or 276.
    EXPECT_EQ(varbinds.at(10).record,
              record("02000000 0f000000 02000000", diskTable + "37000000 02000000 07000300", "1401"));
    EXPECT_EQ(alerts.at(0)["sysName"].string(), longName);
}

// A refusal by the management processor must cost only the trap. The alert still names TrapID
// 3046, and the log tells of the failure without a message of success.
TEST_F(Alerts, ARefusedTrapStillDeliversTheAlert) {
    const LogCapture log;
    rig.hardware()["managementProcessor"]["refuseTraps"] = true;
    change("/disks/0/status", "failed");

    EXPECT_EQ(table(alerts, {"EventID", "TrapID"}), R"("2" 3046)");
    EXPECT_TRUE(traps.empty());
    EXPECT_TRUE(log.has("DiskDriveIndication: Failed sending snmp trap to Warden 3046"));
    EXPECT_FALSE(log.has("Sent snmp trap"));
}

TEST_F(Alerts, ARefusedDeliveryStillPassesTheTrapAndThePassGoesOn) {
    const LogCapture log(ZOK::LogLevel::Error);
    rig.refuseDeliveries(true);
    // Set without a pass of its own, so that the change below brings two alerts in one pass. The
    // first refusal must not stop the second: both traps go out, the disk's before the volume's,
    // and the log counts two failures.
    field("/logicalDrives/0/status") = "failed";
    change("/disks/0/status", "failed");

    EXPECT_EQ(rig.takeOrder(), "trap 3046\ntrap 3034");
    EXPECT_EQ(log.count("Indication: indication send failure: "), 2);
    EXPECT_EQ(log.count("the delivery was refused"), 2);
}

TEST(Heartbeat, IsNumberedAndNamesNoHardware) {
    Rig rig(R"({"switches": {"heartbeat": true}, "controllers": [{}]})", {.providers = {storageProvider}});
    rig.indicationsOn();
    rig.pass();
    rig.pass();

    const std::vector<host::Instance> beats = rig.takeIndications();
    ASSERT_EQ(classNames(beats), "ZOK_TarnArrayIndication\nZOK_TarnArrayIndication");
    // A beat has no trap, so IndicationOIDs starts with "-1" and its other nine elements are null,
    // unlike the empty texts of an alert with a trap.
    EXPECT_EQ(text(beats[0], {"EventID", "AlertingManagedElement", "HWFirmwareVersion", "HWSerialNumber",
                              "VariableNames", "TrapID", "IndicationOIDs"}),
              R"(
        EventID string "100"
        AlertingManagedElement absent
        HWFirmwareVersion absent
        HWSerialNumber absent
        VariableNames absent
        TrapID absent
        IndicationOIDs string[] ["-1", null, null, null, null, null, null, null, null, null]
    )");
    const std::string summary = "Storage heartbeat #";
    // The number is read from the first beat instead of being assumed, so only the step of one
    // between the passes matters, for example 7 and then 8.
    const int first = std::stoi(beats[0]["Summary"].string().substr(summary.size()));
    EXPECT_EQ(beats[1]["Summary"].string(), summary + std::to_string(first + 1));
    EXPECT_NE(beats[0]["IndicationIdentifier"].string(), beats[1]["IndicationIdentifier"].string());
    EXPECT_TRUE(rig.takeTraps().empty());
}

TEST(Heartbeat, GoesOutOnlyWhileIndicationsAreActiveAndItsSwitchIsOn) {
    struct Case {
        bool indications;
        bool heartbeat;
        std::string_view sent;
    };
    // All four pairs of the two settings: only with both on may event 100 go out, and an empty
    // text stands for no indication.
    for (const Case& each :
         std::vector<Case>{{true, true, R"("100")"}, {true, false, ""}, {false, true, ""}, {false, false, ""}}) {
        SCOPED_TRACE(testing::Message() << "indications " << each.indications << ", heartbeat " << each.heartbeat);
        Json hardware = Json::parse(R"({"controllers": [{}]})");
        hardware["switches"]["heartbeat"] = each.heartbeat;
        Rig rig(hardware, {.providers = {storageProvider}});
        // Off after having been on, so that turning them off is what counts.
        rig.indicationsOn();
        if (!each.indications) {
            rig.indicationsOff();
        }
        rig.pass();
        EXPECT_EQ(table(rig.takeIndications(), {"EventID"}), each.sent);
    }
}

}  // namespace
