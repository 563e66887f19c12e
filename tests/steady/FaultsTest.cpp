// Each broker call and each read fails in turn. A lock left held shows as a hang, and a leak under the sanitiser.
#include <set>

#include "Steady.h"

namespace support {
namespace {

using Model = std::vector<host::Instance>;

// Concatenates the comparable instances of each registered class. Since these are sorted by path
// within a class and lack the clock, two models match when their rigs list the same classes in the
// same order.
Model modelOf(Rig& rig) {
    Model model;
    for (const host::RegisteredClass& each : rig.classes()) {
        std::ranges::move(comparable(rig.instances(each.name)), std::back_inserter(model));
    }
    return model;
}

testing::AssertionResult shows(Rig& rig, const Model& expected) {
    const Model model = modelOf(rig);
    // Stops at the first difference or at the end of the shorter model, so either iterator may be
    // at its end. A model that only lacks its last instance is reported as an empty instance in
    // place of the missing one.
    const auto [found, wanted] = std::ranges::mismatch(model, expected);
    if (found == model.end() && wanted == expected.end()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << (found != model.end() ? *found : host::Instance()) << "\nin place of\n"
                                       << (wanted != expected.end() ? *wanted : host::Instance());
}

/// True when the work ends in a status, or logs a warning or an error.
bool complains(const std::function<void()>& work) {
    // The capture starts before the work, so only what the work itself writes can count as a
    // complaint.
    const LogCapture log(ZOK::LogLevel::Warning);
    return codeOf(work) != CMPI_RC_OK || !log.text().empty();
}

// A multiset ignores the order in which alerts arrive but still counts duplicates, so an alert
// sent twice differs from one sent once.
std::multiset<std::string> takeAlerts(Rig& rig) {
    const Text alerts = table(rig.takeIndications(), {"EventID", "AlertingManagedElement"});
    return {alerts.lines().begin(), alerts.lines().end()};
}

/// Calls `attempt` with 1, 2, ... for as long as it says that its fault has struck.
void inTurn(int atLeast, const std::function<bool(int nth)>& attempt) {
    int nth = 1;
    // Any failure in the test ends the loop, as later faults would mostly repeat it.
    for (; !testing::Test::HasFailure(); ++nth) {
        SCOPED_TRACE("fault " + std::to_string(nth));
        // The attempt that ends the loop has run through without its fault, so the caller's checks
        // also cover one undisturbed run.
        if (!attempt(nth)) {
            break;
        }
    }
    // Here nth is one more than the number of faults that struck. With atLeast 5, faults 1 to 5
    // must strike, and nth is then 6 or more. This catches work that makes too few calls to test
    // anything.
    EXPECT_GT(nth, atLeast);
}

/// Returns whether the work came as far as the nth broker call.
bool withBrokerFault(Rig& rig, int nth, const std::function<void()>& work) {
    rig.brokerFault().arm(nth);
    work();
    // Read before the fault is disarmed. Disarming matters when the work was too short to reach
    // the nth call, as the fault would otherwise hit the checks that follow.
    const bool struck = rig.brokerFault().fired();
    rig.brokerFault().arm(0);
    return struck;
}

class Faults : public testing::Test {
protected:
    // The rig is gone on return, so the caller's own rig does not share its time with this one.
    static Model freshModel(const Json& server, const RigOptions& options = {}) {
        Rig rig(server, options);
        rig.pass();
        return modelOf(rig);
    }

    /// Two controllers, so that a pass can fail with one of them done.
    static Json twoControllers() {
        Json server = smallRack();
        // This controller has no shelves, disks or volumes of its own. After addShelf its first
        // disk is therefore the one on the added shelf.
        server["controllers"].push_back({{"serialNumber", "C2"}, {"operationalStatus", "ok"}, {"ports", {"1E"}}});
        return server;
    }

private:
    // Providers still come and go, but an emulator need not translate their code each time.
    Library _storage = openLibrary(storageProvider, 0);
    Library _base = openLibrary(baseProvider, 0);
};

// Each request runs once undisturbed for its expected text, then with its nth broker call failing,
// then undisturbed again. The failure has to be reported and must leave nothing behind that alters
// the next answer.
TEST_F(Faults, OfEachBrokerCallInARequest) {
    Rig rig(smallRack());
    rig.pass();
    const Model model = modelOf(rig);
    const host::Path system = rig.only("ZOK_TAArraySystem").path;
    const host::Path link = rig.names("ZOK_TAArraySystemDiskDrive").at(0);
    const host::Path disk = link["PartComponent"].reference();
    // The role is the part played by the object that the request starts from, so this asks for the
    // system of which the array system is a component.
    const host::Filters upwards{
        .associationClass = "CIM_ComponentCS", .resultClass = "CIM_System", .role = "PartComponent"};
    // Each request gives text that can be compared between calls, which is why LocalDateTime is
    // left out: the clock may move on between two of them.
    const std::map<std::string, std::function<Text()>> requests{
        {"names", [&] { return text(rig.names("ZOK_TADiskDrive")); }},
        {"instances", [&] { return text(rig.only("ZOK_TAStorageVolume")); }},
        {"instances of the base server",
         [&] { return textWithout(rig.only("ZOK_OperatingSystem"), {"LocalDateTime"}); }},
        {"get", [&] { return text(rig.get(link)); }},
        {"associators in the other provider", [&] { return table(rig.associators(system, upwards), {"Name"}); }},
        {"associator names", [&] { return text(rig.associatorNames(disk)); }},
        {"references", [&] { return classNames(rig.references(disk, {.resultClass = "CIM_Component"})); }},
        {"method",
         [&] {
             return text(rig.invoke(disk, "Identify", {{"Duration", std::uint32_t{1}}}).value);
         }},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.first);
        const Text expected = request.second();
        inTurn(5, [&](int nth) {
            bool complained = false;
            const bool struck = withBrokerFault(rig, nth, [&] { complained = complains(request.second); });
            // Fails both for a fault that goes unreported and for a complaint without a fault,
            // which the last attempt would show.
            EXPECT_EQ(complained, struck);
            EXPECT_EQ(request.second(), expected);
            return struck;
        });
    }
    // The requests, the method call among them, must have left the model as it was.
    EXPECT_TRUE(shows(rig, model));
}

TEST_F(Faults, OfEachBrokerCallInAStartUp) {
    const Json server = smallRack();
    const Model expected = freshModel(server);
    inTurn(10, [&](int nth) {
        // Each attempt needs a new rig, because the fault has to fall within the start.
        Rig rig(server, {.lazy = true});
        // Whatever fails in the start, the first pass mends.
        const bool struck = withBrokerFault(rig, nth, [&] {
            // Whether it complains does not matter here. The call keeps a failing status from
            // ending the test before the pass that mends the start.
            complains([&] {
                rig.start(storageProvider);
                rig.names("ZOK_ComputerSystem");
            });
        });
        rig.pass();
        EXPECT_TRUE(shows(rig, expected));
        return struck;
    });
}

TEST_F(Faults, OfAHypervisorThatNeverAnswersCostOnlyItsCaptionAndBootTime) {
    Json server = smallRack();
    Model expected = freshModel(server);
    for (host::Instance& os : expected) {
        if (os.path.className == "ZOK_OperatingSystem") {
            // The count makes sure that both properties were there to remove. Without it, a server
            // that never gave them would pass unnoticed.
            EXPECT_EQ(std::erase_if(os.properties,
                                    [](const host::Property& each) {
                                        return each.name == "Caption" || each.name == "LastBootUpTime";
                                    }),
                      2U);
        }
    }
    server["faults"]["hypervisorUnreadable"] = 1000;
    Rig rig(server);
    rig.pass();
    rig.pass();
    EXPECT_TRUE(shows(rig, expected));
}

TEST_F(Faults, OfEachBrokerCallInAChangingPass) {
    // The servers differ in the disk in bay 3, which is replaced, and in the status of the first
    // disk.
    std::array servers{smallRack(), smallRack()};
    servers[0]["controllers"][0]["disks"].push_back({{"box", 1}, {"bay", 3}, {"serialNumber", "OLD"}});
    servers[1]["controllers"][0]["disks"].push_back({{"box", 1}, {"bay", 3}, {"serialNumber", "NEW"}});
    servers[1]["controllers"][0]["disks"][0]["status"] = "failed";
    const std::array models{freshModel(servers[0]), freshModel(servers[1])};

    Rig rig(servers[0]);
    rig.indicationsOn();
    rig.pass();
    // Drops what the first pass sent, so that the counts below start from nothing.
    rig.takeIndications();
    inTurn(100, [&](int nth) {
        // The rig starts with server 0, and attempts 1, 2, 3 set servers 1, 0, 1. Each attempt
        // thus changes the hardware that the one before left.
        rig.hardware() = servers.at(nth % 2);
        bool complained = false;
        const bool struck =
            withBrokerFault(rig, nth, [&] { complained = complains([&] { rig.pass(storageProvider); }); });
        // Runs without a fault and completes whatever the failed pass left undone.
        rig.pass(storageProvider);
        const std::size_t alerts = takeAlerts(rig).size();
        // The alerts of both passes are counted together. One is due for each change; it may be
        // missing only if the failed pass complained, and a second one is an error in either case.
        EXPECT_TRUE(alerts == 1 || (alerts == 0 && complained)) << alerts;
        EXPECT_TRUE(shows(rig, models.at(nth % 2)));
        return struck;
    });
}

TEST_F(Faults, OfEachStorageReadInAStartUp) {
    Json server = twoControllers();
    const Model expected = freshModel(server);
    inTurn(15, [&](int nth) {
        server["faults"]["nthStorageRead"] = nth;
        Rig rig(server, {.lazy = true});
        const bool complained = complains([&] { rig.start(storageProvider); });
        // With the faults gone, the next pass completes the model, and a fault found in the
        // journal stems from the start.
        rig.hardware().erase("faults");
        rig.pass();
        const bool struck = !rig.takeJournal("fault").empty();
        EXPECT_EQ(complained, struck);
        EXPECT_TRUE(shows(rig, expected));
        return struck;
    });
}

TEST_F(Faults, OfEachStorageReadInARequest) {
    Rig rig(twoControllers());
    rig.pass();
    const Model expected = modelOf(rig);
    const auto askAll = [&] {
        // The model is thrown away; only the requests made to build it matter.
        modelOf(rig);
        for (const char* className : {"ZOK_TAArraySystem", "ZOK_TADiskDrive", "ZOK_TAStorageVolume"}) {
            rig.invoke(rig.names(className).at(0), "Identify", {{"Duration", std::uint32_t{1}}});
        }
    };
    inTurn(3, [&](int nth) {
        rig.hardware()["faults"]["nthStorageRead"] = nth;
        rig.pass(baseProvider);  // takes the description up, and reads no storage
        const bool complained = complains(askAll);
        const bool struck = !rig.takeJournal("fault").empty();
        EXPECT_EQ(complained, struck);
        // An attempt whose fault has not struck leaves it pending, and the requests made by
        // shows() could then run into it. The model is therefore compared only after a fault that
        // struck.
        EXPECT_TRUE(!struck || shows(rig, expected));
        return struck;
    });
}

TEST_F(Faults, OfEachStorageReadInAChangingPassLoseNoAlert) {
    Json before = twoControllers();
    addShelf(before["controllers"][0], 2);
    addShelf(before["controllers"][1], 3);
    // Compared with `before`, shelf 2 disappears from the first controller and shelf 4 appears on
    // the second, while shelf 3 stays and its disk fails.
    Json after = twoControllers();
    after["controllers"][0]["disks"][0]["status"] = "predictive failure";
    after["controllers"][0]["logicalDrives"][0]["status"] = "recovering";
    after["controllers"][0]["enclosures"][0]["fan"] = "failed";
    addShelf(after["controllers"][1], 3);
    addShelf(after["controllers"][1], 4);
    after["controllers"][1]["disks"][0]["status"] = "failed";

    Model model;
    std::multiset<std::string> alerts;
    // Takes a new rig from `before` to `after` with the nth storage read failing. With 0 it
    // records the model and alerts that later calls are compared with, so that call must come
    // first.
    const auto change = [&](int nth) {
        Rig rig(before);
        rig.indicationsOn();
        rig.pass();
        rig.takeIndications();
        rig.hardware() = after;
        rig.hardware()["faults"]["nthStorageRead"] = nth;
        const bool complained = complains([&] { rig.pass(); });
        const bool struck = !rig.takeJournal("fault").empty();
        EXPECT_EQ(complained, struck);
        rig.hardware() = after;
        // Takes up the description without its fault but reads no storage, so the next check sees
        // the model as the failed pass left it.
        rig.pass(baseProvider);
        EXPECT_TRUE(consistent(rig));

        rig.pass();
        if (nth == 0) {
            model = modelOf(rig);
            alerts = takeAlerts(rig);
        } else {
            EXPECT_TRUE(shows(rig, model));
            // Covers the failed pass and the one that completes it: an alert may be neither lost
            // between them nor sent by both.
            EXPECT_EQ(takeAlerts(rig), alerts);
        }
        return struck;
    };
    change(0);
    // As many as the statuses set in `after`: two disks, a logical drive and a fan. Stopping here
    // keeps the comparisons from passing on an empty set.
    ASSERT_EQ(alerts.size(), 4U);
    inTurn(10, change);
}

TEST_F(Faults, OfEachReadOfTheBaseServer) {
    const Json server = sample("ironkite");
    const RigOptions alone{.providers = {baseProvider}};
    const Model expected = freshModel(server, alone);

    // A build that has made something before it fails is not taken up again: only the next start completes it.
    const std::map<std::string, bool> recovers{
        {"openSystem", true},    {"readSystem", true},     {"refreshSolution", true}, {"openLeds", true},
        {"firstLed", true},      {"nextLed", true},        {"firstBlade", false},     {"nextBlade", false},
        {"openFirmware", false}, {"firstFirmware", false}, {"nextFirmware", false},
    };
    for (const auto& [read, recovered] : recovers) {
        for (const char* end : {"throws", "out of memory"}) {
            SCOPED_TRACE(read + ' ' + end);
            Json broken = server;
            broken["faults"]["baseServer"][read] = end;
            Rig rig(broken, alone);
            EXPECT_TRUE(complains([&] { modelOf(rig); }));
            rig.hardware() = server;
            rig.pass();
            // Holds even where the build is not taken up again: what is there must fit together,
            // though it may be incomplete.
            EXPECT_TRUE(consistent(rig));
            if (recovered) {
                EXPECT_TRUE(shows(rig, expected));
            }
        }
    }
    // The fixture has kept the library loaded through all these failures, so anything they left in
    // its static state would show in this new start.
    EXPECT_EQ(freshModel(server, alone), expected);
}

}  // namespace
}  // namespace support
