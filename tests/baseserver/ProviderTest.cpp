// The build, the requests and the methods.
#include <array>
#include <atomic>
#include <latch>
#include <thread>

#include "BaseServer.h"

using namespace support;
using host::IndicationRequest;

namespace {

// Logged once for each build, so counting it counts the builds. The newline at the end matters:
// the errors about failed objects begin with the same words and would otherwise be counted too.
constexpr const char* buildLine = "ZOKBaseServer: _cmpiManagedInstanceFactory\n";

/// How many instances there are of each class that has any; associations are left to consistent().
std::string census(Rig& rig) {
    // The counts follow the order of rig.classes(), which the expected strings have to repeat. The
    // class with the polling settings is skipped because it describes the provider's passes, not
    // the hardware, and substr(4) cuts off the prefix ZOK_.
    std::string counts;
    for (const auto& each : rig.classes()) {
        const std::size_t count = rig.names(each.name).size();
        if (count > 0 && each.kind == host::ClassKind::Instance && each.name != "ZOK_AutoStartBaseServer") {
            counts += (counts.empty() ? "" : " ") + each.name.substr(4) + '=' + std::to_string(count);
        }
    }
    return counts;
}

// The argument is the inside of a JSON object: pairs of a quoted fault and its effect, separated
// by commas and without the outer braces.
Json ironKiteWithFaults(const std::string& faults) {
    return sampleWith("ironkite", R"({"faults": {"baseServer": {)" + faults + "}}}");
}

// Runs the work on eight threads, with the numbers 0 to 7, and returns when all of them have
// finished. The latch holds each thread back until the last one has started, so that their first
// requests really overlap.
void onThreadsTogether(const std::function<void(int)>& work) {
    constexpr int count = 8;
    std::latch start(count);
    // Declared after the latch on purpose: the vector is destroyed first and each jthread joins as
    // it goes, so no thread can still be using the latch or the work when they end.
    std::vector<std::jthread> threads;
    for (int i = 0; i < count; ++i) {
        // The number is captured by value, since the loop changes i while the threads are
        // starting.
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            work(i);
        });
    }
}

TEST(Build, JoinsEveryInstanceOfTheSamples) {
    const struct {
        const char* name;
        const char* instances;
        // Counts the associations of the one computer system: two for the operating system, one
        // for the software identity, one for each chassis and two for each firmware image or CPLD
        // device. The rack has 2 + 1 + 1 + 2 * 2 + 2 * 1 = 10, and the ironkite 2 + 1 + 3 + 2 * 1
        // + 2 * 2 = 12.
        std::size_t associationsOfTheSystem;
        // Each blade's product has one link to the aggregate and one to its chassis, so the same
        // number holds for both classes.
        std::size_t productAssociations;
    } cases[] = {
        {"rack",
         "ComputerSystem=1 OperatingSystem=1 ComputerSystemChassis=1 SystemFirmware=2 CPLDFirmware=1 "
         "ZOKSoftwareIdentity=1",
         10, 0},
        {"sparse", "ComputerSystem=1 OperatingSystem=1 ComputerSystemChassis=1 SystemFirmware=1 ZOKSoftwareIdentity=1",
         6, 0},
        {"ironkite",
         "ComputerSystem=1 OperatingSystem=1 ComputerSystemChassis=3 SystemFirmware=1 CPLDFirmware=2 "
         "ZOKSoftwareIdentity=1 AggregateProduct=1 ServerProduct=3",
         12, 3},
    };
    for (const auto& [name, instances, associationsOfTheSystem, productAssociations] : cases) {
        SCOPED_TRACE(name);
        Rig rig(sample(name), baseOnly);
        EXPECT_EQ(census(rig), instances);
        EXPECT_EQ(rig.referenceNames(rig.only("ZOK_ComputerSystem").path).size(), associationsOfTheSystem);
        EXPECT_EQ(rig.names("ZOK_ProductParentChild").size(), productAssociations);
        EXPECT_EQ(rig.names("ZOK_ServerProductPhysicalComponent").size(), productAssociations);
        EXPECT_TRUE(consistent(rig));
    }
}

// A hardware call that merely fails costs the objects that depend on it, and the request still
// succeeds. Running out of memory ends the step and fails the first request with status 100, but
// what was made before that is kept. With nextBlade, one chassis and one server product remain and
// the firmware is never reached; with nextFirmware, everything but the second and later images is
// there.
TEST(Build, KeepsWhatItGotWhenTheHardwareFails) {
    const std::string start = "ComputerSystem=1 OperatingSystem=1 ";
    const std::string whole = " CPLDFirmware=2 ZOKSoftwareIdentity=1 AggregateProduct=1";
    const std::string noObjects = "_cmpiManagedInstanceFactory failed to create objects!";
    const std::string noFirmware = "_cmpiManagedInstanceFactory failed to create firmware objects!";
    const struct {
        const char* fault;
        std::string firstRequest;
        std::string error;
        std::string instances;
    } cases[] = {
        {R"("openSystem": "fails")", "ok", "failed to create _computerSystemKDA from factory!", "SystemFirmware=1"},
        {R"("readSystem": "fails")", "ok", "failed to _computerSystemKDA::getFirstData()", "SystemFirmware=1"},
        {R"("openFirmware": "fails")", "ok", "failed to create System Firmware KDA from factory!",
         start + "ComputerSystemChassis=3" + whole + " ServerProduct=3"},
        {R"("firstBlade": "fails")", "ok", "", start + "SystemFirmware=1" + whole},
        {R"("nextBlade": "out of memory")", "100 " + noObjects, noObjects,
         start + "ComputerSystemChassis=1 AggregateProduct=1 ServerProduct=1"},
        {R"("nextFirmware": "out of memory")", "100 " + noFirmware, noFirmware,
         start + "ComputerSystemChassis=3 SystemFirmware=1" + whole + " ServerProduct=3"},
    };
    for (const auto& [fault, firstRequest, error, instances] : cases) {
        SCOPED_TRACE(fault);
        Rig rig(ironKiteWithFaults(fault), baseOnly);
        const LogCapture log(ZOK::LogLevel::Error);
        // This request starts the build, so it is the one that reports a failure. The census
        // afterwards has to be answered normally.
        EXPECT_EQ(outcome([&] { rig.names("ZOK_ComputerSystem"); }), firstRequest);
        EXPECT_EQ(census(rig), instances);
        // The log is compared whole, so a single error line also shows that none of the requests
        // of the census started another build. The failing first blade must log no error at all.
        EXPECT_EQ(log.text(), error.empty() ? "" : "error ZOKBaseServer: " + error + '\n');
    }
}

TEST(Build, RunsAgainUntilItFindsSomethingAndAsksTheHypervisorOnce) {
    // With both faults the build finds neither a system nor firmware, and a build without any
    // objects does not count as done.
    Rig rig(ironKiteWithFaults(R"("openSystem": "fails", "openFirmware": "fails")"), baseOnly);
    const LogCapture log;
    // Finding nothing is no error for a list, which is just empty, but a request for one instance
    // gets 6, the CMPI status for not found.
    EXPECT_THAT(rig.names("ZOK_ComputerSystem"), testing::IsEmpty());
    EXPECT_EQ(outcome([&] { rig.get(anyTarget); }), "6");
    rig.indicationsOn();
    EXPECT_EQ(eventsOfAPass(rig), "4 1 100");

    // The firmware still cannot be opened, so the next pass builds again and runs into the
    // exception, which must reach the caller. The build after that has to work as if this one had
    // not happened.
    rig.hardware()["faults"]["baseServer"]["openSystem"] = "throws";
    EXPECT_THAT(outcome([&] { rig.pass(); }), testing::HasSubstr("server access failed"));

    rig.hardware().erase("faults");
    // Without these instances a second question to the hypervisor could not give the caption that
    // is expected below, so the caption must come from the answer to an earlier build. The events
    // 4 and 1 were sent by the first pass and must not come again.
    rig.hardware().erase("hypervisorInstances");
    EXPECT_EQ(eventsOfAPass(rig), "100 201 202");
    // Once a build has found something, further requests must not start another, so this count has
    // to stay the same after the next request.
    const int builds = log.count(buildLine);
    EXPECT_EQ(rig.only("ZOK_OperatingSystem")["Caption"].string(), "Hypervisor 6.5.0 build-4887");
    EXPECT_EQ(log.count(buildLine), builds);
}

TEST(Build, AsksTheHypervisorAgainAtEachPassUntilItAnswers) {
    // Gives a patch in which the hypervisor refuses the given number of requests before it starts
    // to answer.
    const auto unreadable = [](int requests) {
        return R"({"faults": {"hypervisorUnreadable": )" + std::to_string(requests) + "}}";
    };
    const std::string known = R"("Hypervisor 6.5.0 build-4887" 20250314081530.000000+000)";
    const std::string unknown = "absent absent";
    const struct {
        std::string patch;
        std::vector<std::string> afterEachPass;
        // The first pass asks twice, once in the build and once for itself, and each later pass
        // asks once until there is an answer. With three refusals, the build and the first two
        // passes fail and the third pass succeeds, which makes four. With 1000, the build and four
        // passes make five.
        int asks;
    } cases[] = {
        {unreadable(1), {known, known, known}, 2},
        {unreadable(3), {unknown, unknown, known, known}, 4},
        {unreadable(1000), {unknown, unknown, unknown, unknown}, 5},
        // An answer without a running image is no failure.
        {R"({"hypervisorInstances": [{"className": "VMware_HypervisorSoftwareIdentity",
             "properties": {"ElementName": "Hypervisor 6.0.0 build-3620 in the Alt Boot Bank"}}]})",
         {unknown, unknown},
         1},
    };
    for (const auto& [patch, afterEachPass, asks] : cases) {
        SCOPED_TRACE(patch);
        Rig rig(sampleWith("rack", patch), baseOnly);
        const LogCapture log;
        for (const std::string& expected : afterEachPass) {
            rig.pass();
            EXPECT_EQ(table({rig.only("ZOK_OperatingSystem")}, {"Caption", "LastBootUpTime"}), expected);
        }
        EXPECT_EQ(log.count("info ZOKBaseServer: broker call enumInstances VMware_HypervisorSoftwareIdentity\n"), asks);
        // The message that the hypervisor cannot be read appears once, however often the question
        // fails, so that a hypervisor that stays silent does not fill the log.
        EXPECT_EQ(log.count("info ZOKBaseServer: the hypervisor's images cannot be read yet, so each pass asks again: "
                            "CMPI status 1: the object manager is not answering yet\n"),
                  asks > 1 ? 1 : 0);
    }
}

TEST(Build, IsStartedByFilterRequestsButNotBySwitchingIndications) {
    using enum IndicationRequest;
    // Authorizing, polling, activating and deactivating a filter all need the build, while Enable
    // and Disable only turn the sending on or off.
    for (const auto step : {AuthorizeFilter, MustPoll, ActivateFilter, DeactivateFilter, Enable, Disable}) {
        SCOPED_TRACE(static_cast<int>(step));
        const LogCapture log;
        Rig rig(bareServer(), baseOnly);
        rig.request(baseProvider, step);
        // The builds have to be counted before the pass below, because a pass builds too and would
        // hide the difference.
        EXPECT_EQ(log.count(buildLine), step == Enable || step == Disable ? 0 : 1);
        // Activating a filter turns the sending on just as Enable does; after the other steps the
        // pass has nothing to send.
        EXPECT_EQ(eventsOfAPass(rig), step == Enable || step == ActivateFilter ? "1" : "");
    }
}

// A time is used only if it is a point in time, and it is given in UTC: 02:00 with an offset of 60
// minutes becomes 01:00. The value with a colon is an interval, so it is left out like an empty or
// unreadable text. The image in the alternate boot bank is not the running one, so neither its
// name nor its time may appear.
TEST(Build, ServesTheRestWhenTheBootTimeIsNotKnown) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ElementName": "H", "LastStartTime": "20400101020000.000000+060"})", R"("H" 20400101010000.000000+000)"},
        {R"({"ElementName": "H", "LastStartTime": ""})", R"("H" absent)"},
        {R"({"ElementName": "H", "LastStartTime": "yesterday"})", R"("H" absent)"},
        {R"({"ElementName": "H", "LastStartTime": "00000001000000.000000:000"})", R"("H" absent)"},
        {R"({"ElementName": "H"})", R"("H" absent)"},
        {R"({"ElementName": "H Alt Boot Bank", "LastStartTime": "20250101000000.000000+000"})", "absent absent"},
    };
    for (const auto& [properties, expected] : cases) {
        SCOPED_TRACE(properties);
        Json server = sampleWith("ironkite");
        // All properties of the image are replaced, so a case without LastStartTime really has
        // none.
        server["hypervisorInstances"][0]["properties"] = Json::parse(properties);
        Rig rig(server, baseOnly);
        const auto os = rig.only("ZOK_OperatingSystem");
        EXPECT_EQ(table({os}, {"Caption", "LastBootUpTime"}), expected);

        rig.indicationsOn();
        rig.pass();
        const auto indications = rig.takeIndications();
        // An unknown boot time must not hold back the alert about it or those after it, so the
        // number stays five in each case. The ASSERT also protects the access to the first
        // element.
        ASSERT_EQ(indications.size(), 5U);
        // The boot alert comes first and carries the boot time as its own. If the operating system
        // leaves the time out, the alert has to leave it out as well.
        EXPECT_EQ(table({indications[0]}, {"EventTime"}), table({os}, {"LastBootUpTime"}));
    }
}

// An object manager with a 32-bit clock makes its own of a count past 2038 and cannot give the count of such a time.
TEST(Build, HandsOverAndReadsBackTimesPast2038WhateverTheClockOfTheObjectManager) {
    const struct {
        const char* name;
        const char* releaseDates;
        const char* bootAlert;
    } cases[] = {
        {"rack", "21000101000000.000000+000\n20380119031408.000000+000", ""},
        {"ironkite", "21000101000000.000000+000", R"("4" 20991231235959.000000+000)"},
    };
    for (const bool timeIn32Bits : {true, false}) {
        for (const auto& [name, releaseDates, bootAlert] : cases) {
            SCOPED_TRACE(std::string(name) + (timeIn32Bits ? " with a 32-bit clock" : ""));
            Json server = sampleWith(
                name, R"({"faults": {"timeIn32Bits": )" + std::string(timeIn32Bits ? "true" : "false") + "}}");
            // The first count is the start of the year 2100. The second is one more than the
            // largest signed 32-bit number, 2,147,483,647, and so the first second that such a
            // clock cannot hold: 03:14:08 on 19 January 2038. The loop uses at(), which throws if
            // a sample has more images than there are dates here.
            const std::array<std::int64_t, 2> releaseDate{4'102'444'800, 2'147'483'648};
            for (std::size_t i = 0; i < server["firmware"].size(); ++i) {
                server["firmware"][i]["releaseDate"] = releaseDate.at(i);
            }
            for (Json& image : server["hypervisorInstances"]) {
                // Only images that already have a start time get the new one, so the others stay
                // without.
                if (image["properties"].contains("LastStartTime")) {
                    // The fraction is there to be lost: the provider gives whole seconds, so
                    // .123456 must come back as .000000.
                    image["properties"]["LastStartTime"]["value"] = "20991231235959.123456+000";
                }
            }
            Rig rig(server, baseOnly);
            EXPECT_EQ(table(rig.instances("ZOK_SystemFirmware"), {"ReleaseDate"}), releaseDates);
            EXPECT_EQ(table({rig.only("ZOK_OperatingSystem")}, {"Caption", "LastBootUpTime"}),
                      R"("Hypervisor 6.5.0 build-4887" 20991231235959.000000+000)");

            rig.indicationsOn();
            rig.pass();
            std::vector<host::Instance> bootAlerts = rig.takeIndications();
            // Keeps only the boot alert. The rack sends none, which is why its expected text is
            // empty, and without this step its other events would be compared.
            std::erase_if(bootAlerts, [](const host::Instance& alert) { return alert["EventID"].string() != "4"; });
            EXPECT_EQ(table(bootAlerts, {"EventID", "EventTime"}), bootAlert);
        }
    }
}

// Failing to reach the management processor or being refused by it is logged as one error, and the
// computer system must be served all the same.
TEST(Provider, GivesTheHostNameToTheManagementProcessorOrGoesOnWithoutIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"{}", ""},
        {R"({"managementProcessor": {"noAccess": true}})",
         "error ZOKBaseServer: failed to create MPKDA from factory!\n"},
        {R"({"managementProcessor": {"refuseHostName": true}})",
         "error ZOKBaseServer: failed to set Host Name in MP!\n"},
    };
    for (const auto& [patch, error] : cases) {
        SCOPED_TRACE(patch);
        const LogCapture log(ZOK::LogLevel::Error);
        Rig rig(bareServer(patch), baseOnly);
        EXPECT_EQ(rig.names("ZOK_ComputerSystem").size(), 1U);
        EXPECT_EQ(log.text(), error);
        // An empty error text marks the case that works: its first character is the terminating
        // zero. The name must then have been handed over exactly once, and in the other cases not
        // at all.
        EXPECT_EQ(Json(rig.takeJournal("hostName")).dump(),
                  *error == 0 ? R"([{"kind":"hostName","name":"host"}])" : "[]");
    }
}

TEST(Provider, AsksForItsPassesAndRefusesWhatItDoesNotHave) {
    Rig rig(bareServer(), baseOnly);
    // These settings ask for the provider's regular passes, and PerformWork, called below, is the
    // method that does the work of one.
    EXPECT_EQ(table(rig.instances("ZOK_AutoStartBaseServer"),
                    {"ProviderName", "WorkerMethodNameSpace", "WorkerPollInterval", "WorkerPollIntervalStagger"}),
              R"("ZOKBaseServer" "root/cvq" 30 0)");
    EXPECT_EQ(text(rig.invoke(anyTarget, "PerformWork").value), "uint32 0");
    // A method that the provider does not have gives 17, the CMPI status for an unknown method, as
    // opposed to 6 for an instance that does not exist.
    EXPECT_EQ(outcome([&] { rig.invoke(anyTarget, "Identify"); }), "17");
    EXPECT_EQ(outcome([&] { rig.get(host::parsePath(R"(ZOK_SystemFirmware.InstanceID="none")")); }), "6");
}

TEST(GroupStatus, IsAddedToTheComputerSystemAlone) {
    const std::vector<std::string> names{
        "OperationalStatus",    "OperationalStatusClassNames", "StatusDescriptions", "HealthState", "Status",
        "TimeOfLastStateChange"};
    Rig rig(bareServer(), baseOnly);
    const auto system = rig.only("ZOK_ComputerSystem");
    // With nothing posted, the arrays hold one entry for the computer system itself and
    // HealthState is still 0, not the 5 that goes with OK after a post. The time is a point in
    // time at the start of 1970, whereas the plain instance has an interval of zeros.
    EXPECT_EQ(table({system}, names), R"([2] ["ZOK_ComputerSystem"] ["OK"] 0 "OK" 19700101000000.000000+000)");

    const LogCapture log;
    EXPECT_EQ(text(postStatus(rig, "b", 3)), "uint32 0");
    // The name looks like printf conversions and has to come out as it is, in the log as well as
    // in the instance.
    postStatus(rig, "%s%n", 2);
    postStatus(rig, "B", 2);
    // A second post under the same name replaces the first, so b goes from 3 to 6 and gets no
    // second entry. B is a different name, as case counts.
    postStatus(rig, "b", 6);
    // The entries are sorted by the bytes of their names, not by the time of posting: the percent
    // sign comes before capitals, and capitals before small letters.
    EXPECT_TRUE(log.has("Group status now (%s%n, 2) (B, 2) (b, 6) \n"));
    // The entry at each place of the three arrays belongs to the same class, and the first one is
    // the computer system's own, here 6 because b is the worst. Its description speaks of the
    // subsystems, while the others describe themselves.
    EXPECT_EQ(text(rig.get(system.path), names), R"(
        OperationalStatus uint16[] [6, 2, 2, 6]
        OperationalStatusClassNames string[] ["ZOK_ComputerSystem", "%s%n", "B", "b"]
        StatusDescriptions string[] ["One or more of the subsystems that make up this computer system have an Operational status value of Error", "OK", "OK", "Error"]
        HealthState uint16 20
        Status string "Error"
        TimeOfLastStateChange datetime 19700101000000.000000+000
    )");
    // The request names a single property. The two keys are taken out of the comparison, and
    // anything else that came along would fail.
    EXPECT_EQ(textWithout(rig.get(system.path, {{"HealthState"}}), {"CreationClassName", "Name"}),
              "HealthState uint16 20");
    EXPECT_EQ(table(rig.instances("ZOK_OperatingSystem"), {"OperationalStatus", "Status"}), R"([2] "OK")");
}

// The first entry is the combined status, which is not simply the largest number: 6 and 7 both
// give 6, 3 and 10 both give 3, and a value it does not know, such as 40000, gives 0 with the text
// Degraded. The posted values themselves are listed unchanged behind it.
TEST(GroupStatus, IsTheWorstThatIsPosted) {
    const struct {
        std::uint16_t first;
        std::uint16_t second;
        const char* expected;
    } cases[] = {
        {2, 2, R"([2, 2, 2] 5 "OK")"},          {3, 2, R"([3, 3, 2] 10 "Degraded")"},
        {6, 3, R"([6, 6, 3] 20 "Error")"},      {3, 7, R"([6, 3, 7] 20 "Error")"},
        {2, 10, R"([3, 2, 10] 10 "Degraded")"}, {2, 40000, R"([0, 2, 40000] 0 "Degraded")"},
    };
    // One rig is enough, since each case posts under the same two names and so replaces both
    // values of the case before.
    Rig rig(bareServer(), baseOnly);
    for (const auto& [first, second, expected] : cases) {
        postStatus(rig, "A", first);
        postStatus(rig, "B", second);
        EXPECT_EQ(table(rig.instances("ZOK_ComputerSystem"), {"OperationalStatus", "HealthState", "Status"}), expected);
    }
}

TEST(GroupStatus, ShowsAFailedDiskAfterOnePassOfTheOtherLibrary) {
    // This rig is not limited to the base library, because the status of the disks is posted by
    // the other one.
    Rig rig(sample("rack"));
    const auto groupStatus = [&rig] {
        // One pass has to be enough for the change to travel from the disk through the other
        // library's collection into the computer system.
        rig.pass();
        return table(rig.instances("ZOK_ComputerSystem"), {"OperationalStatus", "OperationalStatusClassNames"});
    };
    EXPECT_EQ(groupStatus(), R"([2, 2] ["ZOK_ComputerSystem", "ZOK_TAStorageSpecificCollection"])");
    rig.hardware()["controllers"][0]["disks"][0]["status"] = "failed";
    EXPECT_EQ(groupStatus(), R"([3, 3] ["ZOK_ComputerSystem", "ZOK_TAStorageSpecificCollection"])");
}

TEST(Methods, RefuseBadArgumentsAndChangeNothing) {
    const std::uint16_t status = 6;
    // A uint32 on purpose: as an EventID it has the right type, but as a Status it must be refused
    // for its type, although 102 would fit into the uint16 that is wanted.
    const std::uint32_t event = 102;
    const std::string badValue = "Invalid value for EventID parameter in SendTestEvent()";
    const struct {
        const char* method;
        host::Properties arguments;
        std::string message;
        // Defaults to the message, since most refusals log the same text that they return. Rows
        // whose log says something else give a fourth value.
        std::string logged = message;
    } cases[] = {
        {"PostStatus", {{"Status", status}}, "ClassName", "Error fetching ClassName arg: "},
        {"PostStatus", {{"ClassName", status}}, "ClassName", "Error fetching ClassName arg: "},
        {"PostStatus", {{"ClassName", host::Value::null(CMPI_string)}, {"Status", status}}, "ClassName"},
        {"PostStatus", {{"ClassName", "A"}}, "Status", "Error fetching Status arg: "},
        {"PostStatus", {{"ClassName", "A"}, {"Status", event}}, "Status", "Error fetching Status arg: "},
        {"SendTestIndication", {}, "", "Incorrect number of arguments in SendTestEvent()"},
        {"SendTestIndication", {{"EventID", event}, {"TestIndicationID", event}}, "", "Incorrect number"},
        {"SendTestIndication", {{"ID", event}}, "TestIndicationID parameter not found in SendTestEvent()"},
        {"SendTestIndication", {{"EventID", "102"}}, "Invalid type for EventID parameter in SendTestEvent()"},
        {"SendTestIndication",
         {{"TestIndicationID", 102}},
         "Invalid type for TestIndicationID parameter in SendTestEvent()"},
        {"SendTestIndication", {{"EventID", 100U}}, badValue},
        {"SendTestIndication", {{"TestIndicationID", 104U}}, badValue},
        {"SendTestIndication", {{"EventID", 0x80000066U}}, badValue},
    };
    // All refusals share one rig, so that the checks after the loop can show that none of them
    // left anything behind. The last row sets the top bit of 102 and would pass as a good number
    // if the provider dropped that bit.
    Rig rig(bareServer(), baseOnly);
    LogCapture log(ZOK::LogLevel::Error);
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(outcome([&] { rig.invoke(anyTarget, each.method, each.arguments); }),
                  each.message.empty() ? "4" : "4 " + each.message);
        EXPECT_THAT(log.take(), testing::HasSubstr(each.logged));
    }
    // Turning the sending on only now would bring out any test event that had been queued by
    // mistake. The pass may send its usual 1 and nothing else, and the group status must hold no
    // posted entry.
    rig.indicationsOn();
    EXPECT_EQ(eventsOfAPass(rig), "1");
    EXPECT_EQ(table(rig.instances("ZOK_ComputerSystem"), {"OperationalStatus"}), "[2]");
}

TEST(Methods, ReportAnArgumentThatTheBrokerCannotGive) {
    Rig rig(bareServer(), baseOnly);
    // Gets the build out of the way, so that the broker calls counted below are those of the
    // method call.
    rig.pass();
    const LogCapture log(ZOK::LogLevel::Off);
    std::vector<std::string> outcomes;
    // Each round makes a later broker call fail. The loop ends after the first round in which the
    // fault did not fire, as the method then makes fewer calls than nth and every one of them has
    // failed once. The first round has no earlier result to look at, hence the extra condition.
    for (long nth = 1; nth == 1 || rig.brokerFault().fired(); ++nth) {
        rig.brokerFault().arm(nth);
        outcomes.push_back(outcome([&] { sendTestIndication(rig, 101, "TestIndicationID"); }));
    }
    // Disarms the fault, so that it cannot strike a later broker call.
    rig.brokerFault().arm(0);
    // The argument is sent as TestIndicationID, but EventID is looked up as well, so a failure in
    // either lookup has to be reported under its own name.
    for (const std::string name : {"EventID", "TestIndicationID"}) {
        EXPECT_THAT(outcomes,
                    Contains(testing::StartsWith("4 Error getting " + name + " parameter in SendTestEvent(): ")));
    }
}

TEST(ProviderThreads, FirstRequestsTogetherBuildOnceAndShareTheComputerSystem) {
    Rig rig(sampleWith("ironkite"), baseOnly);
    const LogCapture log;
    onThreadsTogether([&rig](int thread) {
        for (int round = 0; round < 10; ++round) {
            const auto chassis = rig.names("ZOK_ComputerSystemChassis");
            // An ASSERT in a thread leaves only this function, so the other threads go on and are
            // still joined.
            ASSERT_EQ(chassis.size(), 3U);
            EXPECT_EQ(table(rig.associators(chassis[0], {.resultClass = "ZOK_ComputerSystem"}), {"SolutionName"}),
                      R"("In-Memory Database 4")");
            // Thread number times ten plus round gives each of the 80 posts its own name, from 0
            // to 79, so none replaces another.
            postStatus(rig, std::to_string(thread * 10 + round), 2);
            const auto system = rig.only("ZOK_ComputerSystem");
            // Both arrays grow with each post. Different lengths would mean that a request had
            // seen a post half done.
            EXPECT_EQ(system["OperationalStatus"].elements().size(),
                      system["OperationalStatusClassNames"].elements().size());
        }
    });
    EXPECT_EQ(log.count(buildLine), 1);
    // The 80 posts and the entry of the computer system itself make 81; a smaller number would
    // mean that posts running together had overwritten each other.
    EXPECT_EQ(rig.only("ZOK_ComputerSystem")["OperationalStatus"].elements().size(), 81U);
}

TEST(ProviderThreads, RequestsSeeAllOrNothingOfALateBuild) {
    // Both faults are needed: if the firmware could be read, the first build would count as done
    // and there would be no late build to watch. Only the first fault is taken away later.
    Rig rig(ironKiteWithFaults(R"("openSystem": "fails", "firstFirmware": "fails")"), baseOnly);
    const LogCapture log(ZOK::LogLevel::Off);
    std::atomic<int> emptyAnswers = 0;
    onThreadsTogether([&](int thread) {
        if (thread == 0) {
            // Waits until the other threads have had twenty empty answers between them, so the
            // build is sure to happen while they are asking.
            while (emptyAnswers < 20) {
                std::this_thread::yield();
            }
            rig.hardware()["faults"]["baseServer"].erase("openSystem");
            rig.pass();
            return;
        }
        std::size_t count = 0;
        // Each thread asks until it gets an answer that is not empty, and that answer must already
        // hold all three products. One or two would show a build that became visible before it was
        // finished.
        while ((count = rig.names("ZOK_ServerProduct").size()) == 0) {
            ++emptyAnswers;
        }
        EXPECT_EQ(count, 3U);
    });
}

TEST(ProviderThreads, RequestsSeeBothBootDetailsOfALateAnswerOrNeither) {
    // The answer comes once in a rig, so a few rigs give the race detector more chances.
    for (int round = 0; round < 10 && !testing::Test::HasFailure(); ++round) {
        // The build and the first pass use up the two refusals, so the answer arrives in the
        // second pass, while the other threads are reading.
        Rig rig(sampleWith("rack", R"({"faults": {"hypervisorUnreadable": 2}})"), baseOnly);
        rig.names("ZOK_OperatingSystem");  // a build whose question fails, as does that of the first pass
        std::atomic<bool> answered = false;
        onThreadsTogether([&](int thread) {
            if (thread == 0) {
                rig.pass();
                rig.pass();
                answered = true;
                return;
            }
            for (bool last = false; !last;) {
                // The flag has to be read before the request. If it is set, the answer was there
                // before this request began, so the caption can be demanded; read afterwards, the
                // flag could be newer than the instance.
                last = answered;
                const auto os = rig.only("ZOK_OperatingSystem");
                // The caption and the boot time come from the same answer, so they must appear
                // together, whichever side of the change a request falls on.
                ASSERT_EQ(os.has("Caption"), os.has("LastBootUpTime"));
                EXPECT_EQ(rig.only("ZOK_ComputerSystem")["Name"].string(), "rack-07.example.net");
                if (last) {
                    EXPECT_EQ(table({os}, {"Caption"}), R"("Hypervisor 6.5.0 build-4887")");
                }
            }
        });
    }
}

TEST(ProviderThreads, PassesThatOverlapSendEachOnceOnlyIndicationOnce) {
    Rig rig(sampleWith("ironkite", R"({"switches": null})"), baseOnly);
    std::atomic<int> queued = 0;
    // The sending is still off, so the event waits. Eight threads offer the same event, and
    // exactly one may get 0 for it; the others must be refused while it is queued.
    onThreadsTogether([&](int /*thread*/) { queued += sendTestIndication(rig, 103).number() == 0 ? 1 : 0; });
    EXPECT_EQ(queued, 1);

    // Each thread turns the sending on and does a pass of its own, so several passes find the same
    // events due at the same time.
    onThreadsTogether([&rig](int /*thread*/) {
        rig.request(baseProvider, IndicationRequest::Enable);
        rig.invoke(anyTarget, "PerformWork");
    });
    // Eight passes together must give what a single one would: each event once and in the usual
    // order, with the queued test event at the end.
    EXPECT_EQ(takeEvents(rig), "4 1 201 202 103");
}

}  // namespace
