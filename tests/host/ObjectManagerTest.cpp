/*
 * Drives the object manager through Rig objects and compares what comes back, rendered as text or
 * as a code and message, with literals. A rig is built from a JSON description and from options
 * that put the probe library in the place of both providers. The probe journals its calls, and
 * takeOrder and takeJournal read the entries back, so a test that checks one step in isolation
 * first discards earlier entries with takeOrder. The last test needs no rig and steps a Schedule
 * by its own due times.
 */
#include <sys/stat.h>

#include <thread>

#include "Schedule.h"
#include "description/Description.h"
#include "description/Journal.h"
#include "support/Rig.h"

namespace support {
namespace {

using host::Path;
using host::Value;
using namespace std::chrono_literals;

const Path disk{"root/cvq", "ZOK_TADiskDrive"};
const Path computer{"root/cvq", "ZOK_ComputerSystem"};

// Both providers map to the same library, so calls to either show up in one journal. A non-empty
// list limits the rig to the providers it names; with an empty list both are served.
RigOptions probes(std::vector<std::string> providers = {}) {
    return {std::move(providers), {{baseProvider, PROBE_LIBRARY}, {storageProvider, PROBE_LIBRARY}}, true, true};
}

TEST(ObjectManager, CreatesOftenCleansUpOnceAndUnloadsLast) {
    Rig rig("{}", probes({baseProvider}));
    rig.indicationsOn();
    rig.invoke(computer, "Anything");
    rig.referenceNames(computer, {.role = "Antecedent"});
    rig.names("ZOK_ComputerSystem");
    rig.names("ZOK_ComputerSystem");
    rig.shutdown();

    // The creates come in pairs although invoke and referenceNames ran once, and the second names
    // call adds no third "create instance". Cleanup runs once per interface, in the reverse order
    // of creation, with disable before the indication interface goes and the library last.
    EXPECT_EQ(rig.takeOrder(), R"(
        create indication
        create indication
        activate ZOK_BaseServerIndication
        enable
        create method
        create method
        create association
        create association
        references null Antecedent
        create instance
        create instance
        cleanup instance
        cleanup association
        cleanup method
        disable
        cleanup indication
        unload
    )");
    // A request after shutdown must fail with code 1 rather than load the library again.
    EXPECT_EQ(outcome([&] { rig.get(computer); }), "1 provider ZOKBaseServer has been shut down");
}

TEST(ObjectManager, RefusesAnInterfaceWhoseFactoryDidNotSetItsStatus) {
    // The first column is the value of ZOK_PROBE_FACTORY, and the probe treats an empty one as a
    // request to behave. The second is the outcome of the first request, since that is what makes
    // the factory run.
    const std::pair<const char*, std::string> cases[] = {
        {"", "ok"},
        {"unset", "1 provider ZOKTarnArray did not set the status in _Generic_Create_InstanceMI"},
        {"2", "2 asked to fail"},
        {"100", "100 asked to fail"},  // a code from an older provider is passed on
    };
    for (const auto& [misbehaviour, result] : cases) {
        // Declared before the rig and so destroyed after it: the probe reads the variable each
        // time a factory is called, which happens inside names.
        const host::ScopedVariable variable("ZOK_PROBE_FACTORY", misbehaviour);
        Rig rig("{}", probes({storageProvider}));
        EXPECT_EQ(outcome([&] { rig.names("ZOK_TADiskDrive"); }), result) << misbehaviour;
    }
}

TEST(ObjectManager, UnloadsAnIdleProviderOnlyIfItAgrees) {
    Rig rig("{}", probes());
    rig.start(storageProvider);
    rig.takeOrder();
    // Zero is the probe's default answer to a cleanup that is not terminating, and it lets the
    // library go, hence "unload" right after "idle instance".
    EXPECT_EQ(rig.cleanUpIdle(storageProvider), 0);
    EXPECT_EQ(rig.takeOrder(), "idle instance\nunload");

    rig.invoke(disk, "Stay");
    rig.takeOrder();
    // Stay made the probe answer CMPI_RC_NEVER_UNLOAD, which is 51. The library then stays loaded,
    // so the next invoke adds neither "unload" nor a new "create method" to the order.
    EXPECT_EQ(rig.cleanUpIdle(storageProvider), 51);
    rig.invoke(disk, "Anything");
    EXPECT_EQ(rig.takeOrder(), "idle method");
}

TEST(ObjectManager, RoutesByClassAndNamespace) {
    Rig rig("{}", probes());
    // Asking for a superclass, in any letter case, reaches the classes derived from it.
    EXPECT_EQ(text(rig.names("root/cvq:cim_storageextent")), R"(
        root/cvq:ZOK_TAStorageVolume
        root/cvq:ZOK_TAStorageExtent
    )");
    // Without a namespace the class is found in its own, here root/cimv2. The name comes back in
    // lower case because the probe returns the path it was handed.
    EXPECT_EQ(text(rig.names("cvvc_tabattery")), "root/cimv2:cvvc_tabattery");
    // Code 5 means the class is not known in that namespace, even if another namespace has it;
    // code 3 means the namespace itself is unknown.
    EXPECT_EQ(codeOf([&] { rig.names("ZOK_Nothing"); }), 5);
    EXPECT_EQ(codeOf([&] { rig.names("root/cimv2:ZOK_TADiskDrive"); }), 5);
    EXPECT_EQ(codeOf([&] { rig.names("root/nowhere:ZOK_TADiskDrive"); }), 3);
    EXPECT_EQ(outcome([&] { rig.invoke(disk, "NeverDone"); }), "1 provider ZOKTarnArray did not end its result");

    rig.referenceNames(disk);
    // Counts the calls that reached the probe, not the references found, as the probe returns
    // none. The unfiltered request for the disk is passed on twice, the one for the battery once.
    EXPECT_EQ(rig.takeJournal("references null null").size(), 2U);
    rig.referenceNames({"root/cimv2", "CVVC_TABattery"});
    EXPECT_EQ(rig.takeJournal("references null null").size(), 1U);

    EXPECT_TRUE(rig.registration().isA("ZOK_TAArraySystemDiskDrive", "cim_component"));
    EXPECT_FALSE(rig.registration().isA("ZOK_TAArraySystemDiskDrive", "CIM_Dependency"));
}

TEST(ObjectManager, CarriesEveryTypeFromOneProviderToTheOther) {
    Rig rig("{}", probes());
    // Picked for their edges: the largest and smallest 64-bit integers, a text that would change
    // if used as a format, a time one microsecond before 1970, a reference, and an array with a
    // null element.
    const Value values[] = {
        true,       std::uint8_t{255},
        UINT64_MAX, std::int16_t{-2},
        INT64_MIN,  host::parseValue("real32", "0.5"),
        "%s",       host::DateTime{-1},
        computer,   Value::array(CMPI_uint16, {std::uint16_t{2}, Value::null(CMPI_uint16)}),
    };
    for (const Value& value : values) {
        // Relay in the storage probe calls Echo on ZOK_ComputerSystem through the broker, so the
        // value crosses the manager on the way in and again on the way back. Class is set by Echo
        // and shows which class was reached.
        const host::MethodResult result = rig.invoke(disk, "Relay", {{"Value", value}});
        EXPECT_EQ(result.value, value);
        EXPECT_EQ(text(host::Instance{{}, result.out}), R"(Class string "ZOK_ComputerSystem")");
    }
    // Echo's failed lookup of the argument travels back through Relay with its code and message
    // unchanged.
    EXPECT_EQ(outcome([&] { rig.invoke(disk, "Relay"); }), "6 Value not found");
}

TEST(ObjectManager, KeepsTimeAsAnObjectManagerWithA32BitClockWhenTheDescriptionAsks) {
    Rig rig(R"({"faults": {"timeIn32Bits": true}})", probes());
    // The expected columns are Time, Text, Count and Refused. For example, 4,102,444,800 seconds
    // less 2^32 is -192,522,496, which falls on 25 November 1963 at 17:31:44; the microseconds are
    // kept. A time given as text keeps its text and its offset but is refused a count: 04:14:08 at
    // +060 is 03:14:08 UTC, one second past the last that fits. One second earlier it is turned
    // into UTC and has a count.
    const std::pair<host::Properties, const char*> cases[] = {
        // Past the clock's last second, a count wraps to a signed 32-bit number of seconds and has no count.
        {{{"Count", std::uint64_t{4'102'444'800'000'000}}, {"Interval", false}},
         R"(19631125173144.000000+000 "19631125173144.000000+000" absent 1)"},
        {{{"Count", std::uint64_t{2'147'483'648'000'000}}, {"Interval", false}},
         R"(19011213204552.000000+000 "19011213204552.000000+000" absent 1)"},
        {{{"Count", std::uint64_t{4'102'444'800'654'321}}, {"Interval", false}},
         R"(19631125173144.654321+000 "19631125173144.654321+000" absent 1)"},
        {{{"Text", "20991231235959.123456+000"}}, R"(20991231235959.123456+000 "20991231235959.123456+000" absent 1)"},
        {{{"Text", "20380119041408.000000+060"}}, R"(20380119041408.000000+060 "20380119041408.000000+060" absent 1)"},
        // Up to that second, and for intervals, nothing changes.
        {{{"Count", std::uint64_t{2'147'483'647'999'999}}, {"Interval", false}},
         R"(20380119031407.999999+000 "20380119031407.999999+000" 2147483647999999 absent)"},
        {{{"Text", "20380119041407.999999+060"}},
         R"(20380119031407.999999+000 "20380119031407.999999+000" 2147483647999999 absent)"},
        {{{"Count", std::uint64_t{4'102'444'800'000'000}}, {"Interval", true}},
         R"(00047482000000.000000:000 "00047482000000.000000:000" 4102444800000000 absent)"},
        {{{"Text", "00047482000000.000000:000"}},
         R"(00047482000000.000000:000 "00047482000000.000000:000" 4102444800000000 absent)"},
    };
    for (const auto& [in, told] : cases) {
        SCOPED_TRACE(text(host::Instance{{}, in}));
        // The arguments choose the probe's path: Text is parsed as characters, while Count with
        // Interval goes through the binary constructor.
        const host::MethodResult result = rig.invoke(disk, "Time", in);
        EXPECT_EQ(table({host::Instance{{}, result.out}}, {"Time", "Text", "Count", "Refused"}), told);
    }
}

TEST(ObjectManager, GoesOnWithoutAProviderThatIsLeftOutOrMissing) {
    RigOptions missing = probes();
    missing.libraries[baseProvider] = "/nowhere/libGone.so";
    // A provider left out of the list makes its classes unknown, code 5, whereas one whose library
    // cannot be loaded fails with code 1. The code arises in the nested call that Relay makes to
    // ZOK_ComputerSystem.
    for (const auto& [options, code] : {std::pair(probes({storageProvider}), 5), std::pair(missing, 1)}) {
        Rig rig("{}", options);
        EXPECT_EQ(codeOf([&] { rig.invoke(disk, "Relay", {{"Value", true}}); }), code);
        // Enumerating a superclass skips the absent provider's classes and still returns those of
        // the other, instead of failing as a whole.
        EXPECT_EQ(
            text(rig.names("CIM_ComputerSystem")),
            "root/cvq:ZOK_TAArraySystem\n root/cvq:ZOK_TAArrayController\n root/cvq:ZOK_TAStorageEnclosureProcessor");
        EXPECT_EQ(outcome([&] { rig.referenceNames(computer); }), "ok");
        EXPECT_EQ(outcome([&] { rig.pass(); }), "ok");
    }
}

TEST(ObjectManager, KeepsTrapsAndIndicationsInOrderAndEachWithItsOwnManager) {
    Rig rig("{}", probes());
    Rig other = rig.afresh();
    // The first pass also loads the probes, so its entries are discarded and the second shows the
    // work alone.
    rig.pass();
    rig.takeOrder();
    rig.pass();

    // The probe journals trap 1, delivers the indication and then journals trap 2. The merged list
    // must keep that sequence although the indication takes another way than the traps.
    EXPECT_EQ(rig.takeOrder(), R"(
        work ZOK_AutoStartBaseServer
        trap 1
        indication Alert
        trap 2
        work ZOK_AutoStartTarnArray
        trap 1
        indication Alert
        trap 2
    )");
    EXPECT_EQ(text(rig.takeTraps().at(0)), "trap 1\n1.98765 int16 268");
    // The second manager saw no request, so even its shutdown has nothing to clean up and none of
    // the first one's entries appear in its list.
    other.shutdown();
    EXPECT_EQ(other.takeOrder(), "");
}

TEST(ObjectManager, DoesNotKeepTheJournalThatItHasRead) {
    Rig rig("{}", probes());
    for (int i = 0; i < 100; ++i) {
        // A hundred entries of 50,000 characters make about 5 MB, twice the limit checked below.
        // The request after each one gives the manager occasion to read the journal.
        ZOK::description::journal("filler", {{"text", std::string(50'000, 'x')}});
        rig.names("ZOK_TADiskDrive");
    }
    struct stat journal {};
    ASSERT_EQ(stat(std::getenv("ZOK_JOURNAL"), &journal), 0);
    // Blocks of 512 bytes count the space really allocated, not the file's length, so released
    // parts of the file do not count.
    EXPECT_LT(journal.st_blocks * 512, 2'500'000);
    EXPECT_EQ(rig.takeJournal("filler").size(), 100U);
}

TEST(ObjectManager, InjectsFaults) {
    Rig rig("{}", probes({storageProvider}));
    // For this method the probe makes two calls back, returnData and returnDone. A fault armed at
    // 2 therefore fires and one armed at 3 is not reached.
    rig.brokerFault().arm(2);
    EXPECT_EQ(outcome([&] { rig.invoke(disk, "Anything"); }), "1 injected broker fault");
    EXPECT_TRUE(rig.brokerFault().fired());
    rig.brokerFault().arm(3);
    EXPECT_EQ(outcome([&] { rig.invoke(disk, "Anything"); }), "ok");
    EXPECT_FALSE(rig.brokerFault().fired());
    rig.brokerFault().arm(0);

    rig.refuseDeliveries(true);
    // The status of the refused delivery comes back through PerformWork and fails the pass, and
    // the refused indication is not kept.
    EXPECT_EQ(outcome([&] { rig.pass(); }), "1 the delivery was refused");
    EXPECT_TRUE(rig.takeIndications().empty());
}

TEST(ObjectManager, ServesTheHypervisorsOwnInstances) {
    Rig rig(R"({"hypervisorInstances": [{"className": "Image", "keys": {"ID": "1"}, "properties": {
        "Good": {"type": "datetime", "value": "20240101000000.000000+000"},
        "Odd": {"type": "datetime", "value": "soon"},
        "Early": {"type": "datetime", "value": "00000101000000.000000+001"}}}]})",
            probes());

    // A datetime that cannot be parsed is served as a string with its text intact. Early is such a
    // case, because its offset of one minute puts it before the year 0.
    EXPECT_EQ(text(rig.get(rig.names("root/cimv2:Image").at(0))), R"(
        ID string "1"
        Early string "00000101000000.000000+001"
        Good datetime 20240101000000.000000+000
        Odd string "soon"
    )");
    EXPECT_EQ(codeOf([&] { rig.get(host::parsePath(R"(Image.ID="2")")); }), 6);
    EXPECT_EQ(codeOf([&] { rig.instances("root/cvq:Image"); }), 5);
}

TEST(ObjectManager, FailsTheFirstRequestsForTheHypervisorsInstancesAsItsStartingDescriptionSays) {
    Rig rig(R"({"hypervisorInstances": [{"className": "Image", "keys": {"ID": "1"}}],
                "faults": {"hypervisorUnreadable": 2}})",
            probes());
    const Path image = host::parsePath(R"(root/cimv2:Image.ID="1")");
    const std::string notYet = "1 the object manager is not answering yet";

    // The description allows two failures: names uses the first and get the second, so the next
    // get succeeds.
    EXPECT_EQ(codeOf([&] { rig.instances("root/cvq:Image"); }), 5);  // not the hypervisor's: it does not count
    EXPECT_EQ(outcome([&] { rig.names("Image"); }), notYet);
    // Raising the number while the manager runs changes nothing for it, yet the second Image added
    // alongside is seen after the refresh. The manager started afresh at the end does take the new
    // number.
    rig.hardware()["faults"]["hypervisorUnreadable"] = 5;
    rig.hardware()["hypervisorInstances"].push_back({{"className", "Image"}, {"keys", {{"ID", "2"}}}});
    rig.save();
    ZOK::description::refresh();
    EXPECT_EQ(outcome([&] { rig.get(image); }), notYet);
    EXPECT_EQ(outcome([&] { rig.get(image); }), "ok");
    EXPECT_EQ(rig.instances("Image").size(), 2U);

    Rig again = rig.afresh();
    EXPECT_EQ(outcome([&] { again.instances("Image"); }), notYet);
}

TEST(ConsistencyCheck, FindsADanglingReferenceAndAnAssociationThatCannotBeWalked) {
    Rig rig("{}", probes({baseProvider}));

    // The probe's association points to a disk, but the base provider alone is loaded, so no disk
    // is enumerated. The probe also returns no reference names, so walking back from the disk
    // misses the association: two problems from one instance.
    EXPECT_STREQ(consistent(rig).message(), R"(2 problems
root/cvq:ZOK_RunningOS.Dependent="root/cvq:ZOK_TADiskDrive" refers to root/cvq:ZOK_TADiskDrive, which is not enumerated
references of root/cvq:ZOK_TADiskDrive (+ unexpected, - missing)
  - root/cvq:ZOK_RunningOS.Dependent="root/cvq:ZOK_TADiskDrive")");
}

TEST(ObjectManagerThreads, LoadsOnceAndLosesNoEvent) {
    constexpr std::uint32_t threadCount = 4;
    constexpr std::uint32_t rounds = 50;
    Rig rig("{}", probes());
    std::vector<std::jthread> threads;
    for (std::uint32_t id = 0; id < threadCount; ++id) {
        // The id is captured by value because the loop variable changes while the threads run.
        threads.emplace_back([&rig, id] {
            for (std::uint32_t round = 0; round < rounds; ++round) {
                EXPECT_EQ(rig.invoke(disk, "Relay", {{"Value", id}}).value, Value(id));
                rig.invoke(disk, "PerformWork");
            }
        });
    }
    // Destroying a jthread joins it, so the threads have finished before anything is counted.
    threads.clear();

    // Four is two providers times the usual pair of creates, not the number of threads; a second
    // load would raise it. PerformWork ran 4 * 50 = 200 times, giving 200 indications and, at two
    // each, 400 traps.
    EXPECT_EQ(rig.takeJournal("create method").size(), 4U);
    EXPECT_EQ(rig.takeIndications().size(), threadCount * rounds);
    EXPECT_EQ(rig.takeTraps().size(), 2 * threadCount * rounds);
}

TEST(Schedule, BeginsAtOnceThenFollowsIntervalAndStagger) {
    const std::vector<host::Worker> workers{{{"", "base"}, 30s, 0s}, {{"", "storage"}, 30s, 18s}};
    const auto turns = [&](std::optional<double> interval) {
        host::Schedule schedule(workers, interval, {});
        std::string listed;
        for (int i = 0; i < 6; ++i) {
            // The schedule is handed its own due time instead of the clock, so nothing waits.
            const auto due = schedule.nextDue();
            listed += schedule.take(due).target.className + '@' + std::to_string(due.time_since_epoch() / 1s) + ' ';
        }
        return listed;
    };
    // Both workers start at 0. The stagger is added once: storage is next due at 30 + 18 = 48,
    // then at 48 + 30 = 78.
    EXPECT_EQ(turns({}), "base@0 storage@0 base@30 storage@48 base@60 storage@78 ");
    // A given interval replaces the workers' own and drops the stagger; on a tie the worker listed
    // first goes first.
    EXPECT_EQ(turns(2), "base@0 storage@0 base@2 storage@2 base@4 storage@4 ");
}

}  // namespace
}  // namespace support
