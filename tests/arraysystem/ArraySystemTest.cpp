// The array system, and the collection that sums up the array systems' statuses.
#include "Controllers.h"

namespace support {
namespace {

constexpr const char* arraySystem = "ZOK_TAArraySystem";
constexpr const char* collection = "ZOK_TAStorageSpecificCollection";

// Gives one row per array system with the columns in this order, which is how the expected strings
// below are to be read: status, health, text.
Text statusOf(Rig& rig) {
    return table(rig.instances(arraySystem), {"OperationalStatus", "HealthState", "StatusDescriptions"});
}

Text groupStatusOf(Rig& rig) {
    return table(rig.instances(collection), {"GroupOperationalStatus", "GroupStatusDescriptions"});
}

/// Records that differ in their identity and have the given statuses.
Json recordsWith(const std::vector<int>& statuses, const char* numberField) {
    // Starting from an array keeps an empty list of statuses as [] instead of null.
    Json records = Json::array();
    for (const int status : statuses) {
        // Numbers start at 1 and double as serial numbers: {2, 6} with "box" gives box 1 with
        // status 2 and box 2 with status 6.
        const std::size_t number = records.size() + 1;
        records.push_back({{numberField, number}, {"serialNumber", std::to_string(number)}, {"status", status}});
    }
    return records;
}

// The serial number supplies both the Name key and the identifying info, while the display name
// comes from the slot.
TEST(ArraySystem, HasItsKeysAndProperties) {
    Rig rig = rigWith(oneCard);
    const host::Instance system = rig.only(arraySystem);
    EXPECT_EQ(keys(system.path), R"(
        CreationClassName string "ZOK_TAArraySystem"
        Name string "SN1"
    )");
    EXPECT_EQ(text(system), R"(
        CreationClassName string "ZOK_TAArraySystem"
        ElementName string "Tarn Array in Slot 3"
        Name string "SN1"
        NameFormat string "Other"
        OtherIdentifyingInfo string[] ["SN1"]
        IdentifyingDescriptions string[] ["Other Vendor Specific Name"]
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Array is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        Dedicated uint16[] [3, 15]
    )");
}

// Blanks around and inside a serial number are kept, and "NoSerialNum" counts as a serial number
// like any other. The third controller alone falls back on its location, where slot 8 gives
// "PCISLOT-8".
TEST(ControllerIdentity, IsTheSerialNumberAsReadUnlessThatIsEmpty) {
    Rig rig = rigWith(R"([{"serialNumber": " A 1 "}, {"serialNumber": "NoSerialNum"},
                          {"serialNumber": "", "location": {"type": 5, "slot": 8}}])");
    EXPECT_EQ(table(rig.instances(arraySystem), {"Name"}), R"(
        " A 1 "
        "NoSerialNum"
        "PCISLOT-8"
    )");
}

TEST(ControllerIdentity, FallsBackOnTheLocation) {
    Rig rig = rigWith(everyLocation);
    // The id is external for the null location alone, the display name for every location of that type.
    EXPECT_EQ(table(rig.instances(arraySystem), {"Name", "ElementName"}), R"(
        "PCISLOT-200" "Tarn Array in Slot 200"
        "EMBEDDED-2" "Tarn Array Embedded"
        "EMBEDDED-3" "Tarn Array External Controller"
        "EXTERNAL-4" "Tarn Array External Controller"
        "UNKNOWN-5" "Tarn Array Unknown Controller"
    )");
    // These classes word the third and fourth location differently from the array system: "Tarn
    // Array Controller" in place of "Tarn Array External Controller". The other three names are
    // the same.
    for (const char* className : {"ZOK_TAArrayController", "ZOK_TAPortController", "ZOK_TAPhysicalPackage",
                                  "ZOK_TAArrayControllerPhysicalPackage", "ZOK_TAProduct"}) {
        SCOPED_TRACE(className);
        EXPECT_EQ(table(rig.instances(className), {"ElementName"}), R"(
            "Tarn Array in Slot 200"
            "Tarn Array Embedded"
            "Tarn Array Controller"
            "Tarn Array Controller"
            "Tarn Array Unknown Controller"
        )");
    }
}

TEST(ControllerIdentity, KeysOfDisksLoseEveryKindOfWhitespace) {
    Rig rig = rigWith(R"([{"disks": [{"model": " D\t9 00\n", "serialNumber": "\rS\u000b1\f\u000e"},
                                     {"bay": 1, "model": "  ", "serialNumber": "S2"}]}])");
    EXPECT_EQ(table(rig.instances("ZOK_TADiskDrive"), {"DeviceID"}), R"(
        "D900-S1\x0e"
        "-S2"
    )");
}

TEST(ArraySystem, RanksWhatItFinds) {
    // An unset controller means that the field is left out of the hardware, which differs from a
    // status of 0: the first reads as unknown, the second as a failure.
    struct Case {
        std::optional<int> controller;
        std::vector<int> logicalDrives;
        std::vector<int> enclosures;
        std::vector<int> disks;
        const char* status;
    };
    // The same number ranks differently by kind: 3 is a failure for a controller or a logical
    // drive but a mere problem for an enclosure or a disk. Problems are named in the order
    // controller, logical drive, enclosure, disk, and the first found wins. Failures are looked at
    // in the same order, but there the last one wins, so a controller and an enclosure that both
    // failed are reported as the enclosure.
    const std::vector<Case> cases{
        {1, {2}, {2}, {1, 0x8005}, R"([2] 5 ["Array is operating properly"])"},
        {4, {}, {}, {}, R"([2] 5 ["Array is operating properly"])"},
        // One finding.
        {{}, {2}, {2}, {1}, R"([0] 0 ["Array status is Unknown"])"},
        {2, {}, {}, {}, R"([3] 10 ["Controller Non-Failure Problem"])"},
        {3, {}, {}, {}, R"([6] 20 ["Controller Failure"])"},
        {0, {}, {}, {}, R"([6] 20 ["Controller Failure"])"},
        {1, {2, 1}, {}, {}, R"([0] 0 ["Array status is Unknown"])"},
        {1, {-1}, {}, {}, R"([0] 0 ["Array status is Unknown"])"},
        {1, {3}, {}, {}, R"([6] 20 ["Logical Drive Failure"])"},
        {1, {4}, {}, {}, R"([3] 10 ["Logical Drive Non-Failure Problem"])"},
        {1, {}, {2, 6}, {}, R"([6] 20 ["Storage Enclosure Failure"])"},
        {1, {}, {0}, {}, R"([3] 10 ["Storage Enclosure Non-Failure Problem"])"},
        {1, {}, {}, {1, 3}, R"([3] 10 ["Physical Drive Non-Failure Problem"])"},
        // A problem outranks the unknown, and the first problem is named.
        {{}, {}, {}, {0}, R"([3] 10 ["Physical Drive Non-Failure Problem"])"},
        {2, {0, 0x8009}, {3}, {3}, R"([3] 10 ["Controller Non-Failure Problem"])"},
        {1, {0x8009}, {3}, {3}, R"([3] 10 ["Logical Drive Non-Failure Problem"])"},
        {1, {}, {3}, {3}, R"([3] 10 ["Storage Enclosure Non-Failure Problem"])"},
        // A failure outranks all else, and the last failure is named.
        {3, {0, 4}, {3}, {3}, R"([6] 20 ["Controller Failure"])"},
        {2, {3}, {}, {}, R"([6] 20 ["Logical Drive Failure"])"},
        {3, {3}, {6}, {}, R"([6] 20 ["Storage Enclosure Failure"])"},
    };
    for (const Case& each : cases) {
        Json controller{{"logicalDrives", recordsWith(each.logicalDrives, "number")},
                        {"enclosures", recordsWith(each.enclosures, "box")},
                        {"disks", recordsWith(each.disks, "bay")}};
        if (each.controller) {
            // Written just for cases that have a value, so that the others reach the code with the
            // field absent.
            controller["operationalStatus"] = *each.controller;
        }
        SCOPED_TRACE(controller.dump());
        // A new rig for each case keeps the status of one case from becoming the old status of the
        // next.
        Rig rig = rigWith(Json::array({controller}).dump());
        // The status is worked out during a pass; before the first one, an array system reports
        // that it operates properly whatever its hardware says.
        rig.pass();
        EXPECT_EQ(statusOf(rig), each.status);
    }
}

TEST(ArraySystem, ChangesItsTextOnlyWithItsStatus) {
    Rig rig = rigWith(R"([{"operationalStatus": "degraded", "disks": [{"serialNumber": "D1"}]}])");
    Json& controller = rig.hardware()["controllers"][0];
    // The controller is already degraded, but no pass has run, so the initial status still shows.
    EXPECT_EQ(statusOf(rig), R"([2] 5 ["Array is operating properly"])");

    LogCapture log;
    rig.pass();
    EXPECT_EQ(log.count("Array System status changed. Old: 2 New 3"), 1);
    // Indications are not switched on yet, so the change is logged without being sent.
    EXPECT_FALSE(log.has("Send Array System Status changed indication"));

    controller["operationalStatus"] = "ok";
    // The cause moves from the controller to a disk, yet both rank as 3. As the status does not
    // change, the text still names the controller and no further change is logged.
    controller["disks"][0]["status"] = "failed";
    rig.indicationsOn();
    rig.pass();
    EXPECT_EQ(statusOf(rig), R"([3] 10 ["Controller Non-Failure Problem"])");
    // The capture has not been emptied, so this 1 is the line from the first pass.
    EXPECT_EQ(log.count("Array System status changed"), 1);

    controller["disks"][0]["status"] = "ok";
    rig.pass();
    EXPECT_EQ(statusOf(rig), R"([2] 5 ["Array is operating properly"])");
    // Covers both passes since indications were switched on: the one that kept status 3 sent
    // nothing, the one back to 2 sent one.
    EXPECT_EQ(log.count("Send Array System Status changed indication"), 1);
}

TEST(ArraySystem, IdentifiesAllItsOwnDisksForTenTimesTheDuration) {
    Rig rig = rigWith(R"([{"disks": [{"box": 1, "bay": 1}]},
                          {"serialNumber": "B", "disks": [{"box": 1, "bay": 2}, {"box": 2, "bay": 5}]}])");
    // The second controller is chosen so that the journal shows its disks alone, as box and bay,
    // and none of the first controller's.
    const host::Path system = rig.only(arraySystem, "Name", "B").path;

    EXPECT_EQ(text(rig.invoke(system, "Identify", {{"Duration", std::uint32_t{30}}}).value), "uint32 0");
    // The method name matches in either case. Ten times 429,496,730 is 4,294,967,300, which passes
    // 2^32 by 4, so the 32-bit duration that arrives is 4.
    EXPECT_EQ(text(rig.invoke(system, "identify", {{"Duration", std::uint32_t{429'496'730}}}).value), "uint32 0");
    EXPECT_EQ(Json(rig.takeJournal("identify")), Json::parse(R"([
        {"kind": "identify", "controller": 2, "duration": 300, "disks": ["1:2", "2:5"]},
        {"kind": "identify", "controller": 2, "duration": 4, "disks": ["1:2", "2:5"]}
    ])"));
}

TEST(ArraySystem, AnswersAFailedIdentifyWithItsReturnValue) {
    // The attempts count the identify calls that reached the hardware, which tells a refused
    // request from one that was tried and failed.
    struct Case {
        const char* system;
        const char* method;
        host::Properties arguments;
        std::uint64_t answer;
        std::size_t attempts;
        int warnings;
    };
    const host::Properties duration{{"Duration", std::uint32_t{1}}};
    // A call that fails answers 2, and all other rows answer 17. A throwing call logs the same
    // extraction warning as a missing Duration, although its argument was good. A Duration of the
    // wrong width, uint16, is turned down without a warning and without an attempt.
    const std::vector<Case> cases{
        {"fails", "Identify", duration, 2, 1, 0}, {"throws", "Identify", duration, 17, 1, 1},
        {"works", "Identify", {}, 17, 0, 1},      {"works", "Identify", {{"Duration", std::uint16_t{1}}}, 17, 0, 0},
        {"works", "Reset", duration, 17, 0, 0},
    };
    Rig rig = rigWith(R"([{"serialNumber": "works"}, {"serialNumber": "fails", "identify": "fails"},
                          {"serialNumber": "throws", "identify": "throws"}])");
    for (const Case& each : cases) {
        // The distance from the first element is the index of the row, which identifies the case
        // if it fails.
        SCOPED_TRACE(&each - cases.data());
        const host::Path system = rig.only(arraySystem, "Name", each.system).path;
        // Created anew for each row, so that warnings of earlier rows are not counted.
        const LogCapture log(ZOK::LogLevel::Warning);
        EXPECT_EQ(rig.invoke(system, each.method, each.arguments).value.number(), each.answer);
        EXPECT_EQ(rig.takeJournal("identify").size(), each.attempts);
        EXPECT_EQ(log.count(":invokeMethod Identify, failed to extract Duration arg"), each.warnings);
    }
}

// Two controllers are set up to show that the collection does not multiply with them.
TEST(StorageCollection, IsOneForAllControllers) {
    Rig rig = rigWith("[{}, {}]");
    const host::Instance instance = rig.only(collection);
    EXPECT_EQ(keys(instance.path), R"(InstanceID string "ZOK_TAStorageSpecificCollection-1")");
    EXPECT_EQ(text(instance), R"(
        InstanceID string "ZOK_TAStorageSpecificCollection-1"
        Caption string "Storage Array Consolidated Status"
        Description string "Storage Array Consolidated Status"
        ElementName string "Storage Array Consolidated Status"
        GroupOperationalStatus uint16[] [2]
        GroupStatusDescriptions string[] ["Storage Arrays are operating properly"]
    )");
}

TEST(StorageCollection, ReportsTheWorstArraySystem) {
    // The text is fixed: it lists each kind of part, even where a controller alone is degraded.
    // Adjacent literals join without a line break.
    constexpr const char* degraded =
        R"([3] ["One or more of the Array Controllers are not OK but not failed, one or more of the Storage )"
        R"(Enclosures are not OK but not failed, one or more of the physical drives are not OK or one or more of the )"
        R"(logical drives are not OK but not failed"])";
    // Unlike the text for status 3, this one has no clause for physical drives.
    constexpr const char* failed =
        R"([6] ["One or more of the Array Controllers have failed, one or more of the Storage Enclosures have failed, )"
        R"(one or more of the logical drives have failed"])";
    // The order within a row matters: a good controller after a degraded one, or a degraded one
    // after a failed one, must not improve the result. A controller without a status makes the
    // collection report 6, although its own array system would show unknown.
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"([{"operationalStatus": 1}, {"operationalStatus": 4}])", R"([2] ["Storage Arrays are operating properly"])"},
        {R"([{"operationalStatus": 2}, {"operationalStatus": 1}])", degraded},
        {R"([{"operationalStatus": 2}, {"operationalStatus": 3}, {"operationalStatus": 2}])", failed},
        {R"([{"operationalStatus": 1}, {}])", failed},
    };
    for (const auto& [controllers, status] : cases) {
        SCOPED_TRACE(controllers);
        Rig rig = rigWith(controllers);
        rig.pass();
        EXPECT_EQ(groupStatusOf(rig), status);
    }
}

TEST(StorageCollection, LogsItsFirstChangeApartFromLaterOnes) {
    Rig rig = rigWith(R"([{"operationalStatus": "failed"}])");
    LogCapture log;
    rig.pass();
    // The second pass finds the same status and must add no line, so the count stays at 1.
    rig.pass();
    EXPECT_EQ(log.count("Collection: Controller Operational Status"), 1);
    // The first change is logged as "bad" with the new status alone; the change after it gives
    // both the old and the new one. The trailing line feed makes sure that nothing follows the
    // number.
    EXPECT_TRUE(log.has("Collection: Controller Operational Status bad, 6\n"));
    EXPECT_FALSE(log.has("Collection: Send"));

    rig.hardware()["controllers"][0]["operationalStatus"] = "ok";
    // From here on a change is also sent, which adds a second line beside the one for the change
    // itself.
    rig.indicationsOn();
    rig.pass();
    EXPECT_TRUE(log.has("Collection: Controller Operational Status change, Old: 6 New: 2\n"));
    EXPECT_TRUE(log.has("Collection: Send Controller Operational Status change, Old: 6 New: 2\n"));
    EXPECT_EQ(groupStatusOf(rig), R"([2] ["Storage Arrays are operating properly"])");
}

}  // namespace
}  // namespace support
