// The worker pass, the boot marker and what is sent.
#include <utility>

#include "BaseServer.h"
#include "core/BootMarker.h"

using namespace support;

namespace {

/// Queues a test event, and gives the indication that the next pass makes of it.
host::Instance sentTest(Rig& rig, std::uint32_t id) {
    sendTestIndication(rig, id);
    rig.pass();
    return rig.takeIndications().back();
}

TEST(Pass, SendsTheStartUpIndicationsOnceAndInOrderButOnlyWhileActive) {
    Rig rig(sampleWith("ironkite", R"({"switches": {"testIndications": true}})"), baseOnly);
    EXPECT_EQ(text(sendTestIndication(rig, 102, "TestIndicationID")), "uint32 0");
    EXPECT_EQ(eventsOfAPass(rig), "");
    EXPECT_EQ(text(sendTestIndication(rig, 103)), "uint32 3");

    rig.indicationsOn();
    EXPECT_EQ(eventsOfAPass(rig), "4 1 100 201 202 101 102");
    EXPECT_EQ(eventsOfAPass(rig), "100 101");
    EXPECT_EQ(text(sendTestIndication(rig, 103)), "uint32 0");

    rig.indicationsOff();
    EXPECT_EQ(eventsOfAPass(rig), "");

    // The heartbeat switch is read once, the test switch in each pass.
    rig.hardware().erase("switches");
    rig.indicationsOn();
    EXPECT_EQ(eventsOfAPass(rig), "100 103");
}

TEST(Pass, ReportsTheCauseOfTheLastShutdown) {
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {1, R"("200" 6025 8)"},
        {2, R"("201" 6026 8)"},
        {3, R"("203" absent absent)"},
        {4, R"("204" absent absent)"},
        {5, ""},
    };
    for (const auto& [cause, expected] : cases) {
        SCOPED_TRACE(cause);
        Json server = bareServer();
        server["system"]["shutdownCause"] = cause;
        Rig rig(server, baseOnly);
        rig.indicationsOn();
        rig.pass();
        rig.pass();
        const auto sent = rig.takeIndications();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(table({sent.begin() + 1, sent.end()}, {"EventID", "TrapID", "cvkHoTrapFlags"}), expected);
        EXPECT_FALSE(std::filesystem::exists(marker(rig)));
    }
}

TEST(Pass, PairsEachPostCodeWithItsText) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"codes": [5, 130], "messages": ["a", "b"]})",
         R"(["POST Error Code", "POST Error String", "POST Error Code", "POST Error String"] [3, 1, 3, 1] ["5", "a", "130", "b"])"},
        {R"({"codes": [5, 130], "messages": ["a"]})",
         R"(["POST Error Code", "POST Error String", "POST Error Code", "POST Error String"] [3, 1, 3, 1] ["5", "a", "130", ""])"},
        {R"({"codes": [0], "messages": ["a", "b"]})", R"(["POST Error Code", "POST Error String"] [3, 1] ["0", "a"])"},
        {R"({"messages": ["a"]})", "absent absent absent"},
    };
    for (const auto& [post, variables] : cases) {
        SCOPED_TRACE(post);
        Json server = bareServer(R"({"system": {"post": {"errorOccurred": true}}})");
        server["system"]["post"].update(Json::parse(post));
        Rig rig(server, baseOnly);
        rig.indicationsOn();
        rig.pass();
        const auto sent = rig.takeIndications();
        ASSERT_EQ(sent.size(), 2U);
        EXPECT_FALSE(sent[0].has("VariableNames"));
        EXPECT_EQ(table({sent[1]}, {"VariableNames", "VariableTypes", "VariableValues"}), variables);
        EXPECT_EQ(table({sent[1]}, {"EventID", "IndicationOIDs"}), R"("202" ["1.3.6.1.4.1.98765.0.6027", "", "", ""])");
        EXPECT_EQ(text(rig.takeTraps().at(0)), R"(
            trap 6027
            1.3.6.1.2.1.1.5 string "host"
            1.3.6.1.4.1.98765.11.2.11.1 int32 8
        )");
    }
}

TEST(Termination, IsAnnouncedOnceAndOnlyWhileActive) {
    for (const bool active : {true, false}) {
        Rig rig(bareServer(), baseOnly);
        rig.indicationsOn();
        EXPECT_EQ(eventsOfAPass(rig), "1");
        EXPECT_TRUE(consistent(rig));  // which opens the remaining interfaces
        if (!active) {
            rig.indicationsOff();
        }
        EXPECT_EQ(rig.cleanUpIdle(baseProvider), CMPI_RC_NEVER_UNLOAD);
        EXPECT_EQ(eventsOfAPass(rig), "");
        rig.shutdown();
        EXPECT_EQ(takeEvents(rig), active ? "2" : "");
    }
}

TEST(BootMarker, IsWrittenAfterTheBootIsAnnounced) {
    Rig rig(sampleWith("ironkite", R"({"switches": null, "system": {"shutdownCause": null, "post": null}})"), baseOnly);
    rig.indicationsOn();
    rig.takeOrder();
    const LogCapture log;
    rig.pass();
    EXPECT_EQ(rig.takeOrder(), R"(
        event
        indication ZOK_BaseServerIndication
        osStatus
        event
        indication ZOK_BaseServerIndication
    )");
    EXPECT_EQ(table(rig.takeIndications(), {"EventID", "EventTime"}), R"(
        "4" 20250611054210.000000+000
        "1" absent
    )");
    EXPECT_EQ(readFile(marker(rig)),
              "OS boot completed Indication is sent.\n"
              " This file is used for sending boot up indication. Do not delete this file manually. \n"
              "20250611054210.000000+000");
    EXPECT_TRUE(
        log.has("write operation sucessfull,BootUpTime: 20250611054210.000000+000 File name: " + marker(rig).string()));
}

TEST(BootMarker, AndTheBootAlertTakeALateBootTimeIfItComesBeforeThem) {
    const std::string bootTime = "20250611054210.000000+000";
    const struct {
        int unreadable;
        int inactivePasses;
        std::string sentTime;
    } cases[] = {
        {1, 0, bootTime},
        {2, 1, bootTime},
        {2, 0, ""},
    };
    for (const auto& [unreadable, inactivePasses, sentTime] : cases) {
        SCOPED_TRACE(std::to_string(unreadable) + " " + std::to_string(inactivePasses));
        Json server = sampleWith("ironkite");
        server["faults"]["hypervisorUnreadable"] = unreadable;
        Rig rig(server, baseOnly);
        for (int pass = 0; pass < inactivePasses; ++pass) {
            rig.pass();
        }
        rig.indicationsOn();
        rig.pass();
        const auto sent = rig.takeIndications();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(table({sent[0]}, {"EventID", "EventTime"}), "\"4\" " + (sentTime.empty() ? "absent" : sentTime));
        EXPECT_THAT(readFile(marker(rig)), testing::EndsWith("manually. \n" + sentTime));

        EXPECT_EQ(eventsOfAPass(rig), "100");
        EXPECT_EQ(table({rig.only("ZOK_OperatingSystem")}, {"LastBootUpTime"}), bootTime);
    }
}

TEST(BootMarker, KeepsTheBootFromBeingAnnouncedAgain) {
    Rig rig(bareServer(R"({"system": {"ironKite": true}})"), baseOnly);
    rig.folder().write("marker", "earlier");
    rig.indicationsOn();
    EXPECT_EQ(eventsOfAPass(rig), "1");
    EXPECT_EQ(readFile(marker(rig)), "earlier");
    EXPECT_THAT(rig.takeJournal("osStatus"), testing::IsEmpty());
}

TEST(BootMarker, ThatCannotBeOpenedIsLoggedAndThePassGoesOn) {
    Rig rig(bareServer(R"({"system": {"ironKite": true}})"), baseOnly);
    std::filesystem::create_symlink("no-such-folder/marker", marker(rig));
    rig.indicationsOn();
    const LogCapture log;
    EXPECT_EQ(eventsOfAPass(rig), "4 1");
    EXPECT_EQ(eventsOfAPass(rig), "");
    EXPECT_EQ(log.count("Error opening File " + marker(rig).string()), 1);
}

TEST(BootMarker, ThatCannotBeClosedIsAFailedWrite) {
    const LogCapture log;
    const char* usual = std::exchange(ZOK::osStartUpFile, "/dev/full");
    ZOK::writeBootMarker(ZOK::Logger("test"), "T");
    ZOK::osStartUpFile = usual;
    EXPECT_EQ(log.text(), "info test: write operation failed,BootUpTime: T File name: /dev/full\n");
    EXPECT_STREQ(usual, "/opt/cvn/cvn-zok/os-start-up.txt");
}

TEST(Indication, WithoutATrapHasAllItsProperties) {
    Rig rig(bareServer(), baseOnly);
    rig.indicationsOn();
    rig.pass();
    const auto startUp = rig.takeIndications().at(0);
    EXPECT_EQ(startUp.path.nameSpace + ':' + startUp.path.className, "root/cvq:ZOK_BaseServerIndication");
    EXPECT_EQ(
        textWithout(startUp, {"IndicationIdentifier", "IndicationTime", "PerceivedSeverity", "Description", "AlertType",
                              "RecommendedActions", "EventCategory", "ProbableCause", "ProbableCauseDescription"}),
        R"(
        SystemName string "host"
        AlertingManagedElement string ""
        AlertingElementFormat uint16 2
        EventID string "1"
        ProviderName string "ZOKBaseServer"
        SystemCreationClassName string "ZOK_ComputerSystem"
        Summary string "Server monitoring started"
        IndicationOIDs string[] ["-1", null, null, null]
    )");
    EXPECT_THAT(rig.takeTraps(), testing::IsEmpty());
}

TEST(Indication, OfATestIsLoggedThenTrappedThenDelivered) {
    Rig rig(bareServer(), baseOnly);
    rig.indicationsOn();
    rig.pass();
    for (const auto& [id, flags] : {std::pair<std::uint32_t, std::string>{101, "8"}, {102, "12"}, {103, "16"}}) {
        SCOPED_TRACE(id);
        rig.takeOrder();
        host::Instance indication = sentTest(rig, id);
        indication.properties.erase(indication.properties.begin(), indication.properties.end() - 5);
        EXPECT_EQ(text(indication), R"(
            TrapID sint32 11003
            sysName string "host"
            cvkHoTrapFlags sint32 )" + flags +
                                        R"(
            cvkHoGenericData string "CV Test Trap"
            IndicationOIDs string[] ["1.3.6.1.4.1.98765.0.11003", "", "", ""]
        )");
        EXPECT_EQ(text(rig.takeTraps().at(0)), R"(
            trap 11003
            1.3.6.1.2.1.1.5 string "host"
            1.3.6.1.4.1.98765.11.2.11.1 int32 )" + flags +
                                                   R"(
            1.3.6.1.4.1.98765.11.2.8.1.0 string "CV Test Trap"
        )");
        EXPECT_EQ(rig.takeOrder(), R"(
            event
            trap 11003
            indication ZOK_BaseServerIndication
        )");
    }
}

TEST(Indication, ThatRepeatsEndsItsSummaryWithItsId) {
    Rig rig(sampleWith("ironkite"), baseOnly);
    rig.indicationsOn();
    sendTestIndication(rig, 103);
    rig.pass();
    std::string numbered;
    for (const host::Instance& indication : rig.takeIndications()) {
        const std::string& identifier = indication["IndicationIdentifier"].string();
        if (indication["Summary"].string().ends_with(identifier.substr(identifier.rfind('-') + 1))) {
            numbered += indication["EventID"].string() + ' ';
        }
    }
    EXPECT_EQ(numbered, "100 103 ");
}

TEST(Indication, GoesOutByTheOtherWayWhenOneIsRefused) {
    Rig rig(bareServer(R"({"managementProcessor": {"refuseTraps": true, "refuseEvents": true}})"), baseOnly);
    rig.indicationsOn();
    const LogCapture log;
    EXPECT_EQ(sentTest(rig, 102)["EventID"].string(), "102");
    EXPECT_TRUE(log.has("mp_event_gen return value = 1"));
    EXPECT_TRUE(log.has("Failed sending snmp trap to Warden 11003"));

    rig.hardware().erase("managementProcessor");
    rig.refuseDeliveries(true);
    sendTestIndication(rig, 102);
    EXPECT_EQ(eventsOfAPass(rig), "");
    EXPECT_EQ(rig.takeTraps().size(), 1U);
    EXPECT_TRUE(log.has("error ZOKBaseServer:ZOK_BaseServerIndication: indication send failure: "));
    rig.refuseDeliveries(false);
}

}  // namespace
