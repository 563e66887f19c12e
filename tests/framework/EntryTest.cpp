// The four factories and the decorators, around a provider that only notes what happens to it.
#include <array>
#include <latch>
#include <thread>

#include "common/ProviderEntry.h"
#include "support/Rig.h"

namespace ZOK {
namespace {

using support::LogCapture;
using support::outcome;
using support::Text;

// A global, because createProvider gets nothing from the test that it could pass to the provider.
// There is no lock, so the test with threads reads the notes after joining them.
std::vector<std::string> notes;
// When set, this runs at each noted event and normally throws, which turns a chosen provider call
// into a failing one.
std::function<void()> trouble;

// The trouble comes first, so an event that throws leaves no note.
void note(std::string event) {
    if (trouble) {
        trouble();
    }
    notes.push_back(std::move(event));
}

Text takeNotes() {
    // Empties the list as it reads it, so each check sees what happened since the one before.
    return Text(std::exchange(notes, {}));
}

// One object serves all four interfaces, which is what lets the tests count how often it is made
// and destroyed. Operations that a test looks at leave a note, and the others do nothing.
class Witness final : public CmpiInstanceProvider,
                      public CmpiAssociationProvider,
                      public CmpiIndicationProvider,
                      public CmpiMethodProvider {
public:
    using Context = const CmpiContext&;
    using Path = const CmpiObjectPath&;
    using Properties = const CmpiPropertyList&;

    // Goes through note() so that a test can make construction itself fail.
    Witness() { note("made"); }
    // Writes the note directly, because trouble thrown out of a destructor would end the program.
    ~Witness() override { notes.emplace_back("destroyed"); }

    // With this policy the tests expect 51 from a cleanup that is not terminating, and the
    // provider lives on.
    UnloadPolicy unloadPolicy() const override { return UnloadPolicy::Never; }
    CmpiBroker getBroker() const override { return CmpiBroker(host::broker()); }
    void cleanup(Context, bool terminating) override { note(terminating ? "terminating" : "idle"); }

    void enumInstanceNames(Context, Path path, CmpiObjectPathResult&) override { note(path.str()); }
    void enumInstances(Context, Path, Properties, CmpiInstanceResult&) override {}
    void getInstance(Context, Path, Properties, CmpiInstanceResult&) override {}
    void associators(Context, Path, const AssociatorFilter&, Properties, CmpiInstanceResult&) override {}
    void associatorNames(Context, Path, const AssociatorFilter&, CmpiObjectPathResult&) override {}
    void references(Context, Path, const ReferenceFilter&, Properties, CmpiInstanceResult&) override {}
    void referenceNames(Context, Path, const ReferenceFilter&, CmpiObjectPathResult&) override {}
    void invokeMethod(Context, Path, const CmpiName&, const CmpiArgs&, CmpiMethodResult&) override {}

    void authorizeFilter(Context) override { note("authorizeFilter"); }
    void mustPoll(Context) override { note("mustPoll"); }
    void activateFilter(Context) override { note("activateFilter"); }
    void deActivateFilter(Context) override { note("deActivateFilter"); }
    void enableIndications(Context) override { note("enableIndications"); }
    void disableIndications(Context) override { note("disableIndications"); }
};

struct WitnessAutoStart final : AutoStart {
    explicit WitnessAutoStart(const Logger& log) : AutoStart(log, "root/a", "AutoStartWitness", 0) {}
};

// Something to throw, with the texts expected for it: the end of the log line, the status of a
// provider operation and the status of a factory.
struct Throw {
    std::function<void()> action;
    const char* logged;
    const char* status;
    const char* factoryStatus;  ///< a factory gives only the codes that the standard names for it
};

// One case for each kind of handler: a CMPI status, a standard exception and any other type. The
// "%s" must come through unchanged, which shows that the message is not used as a format string.
// Code 100 survives in an operation but becomes 1 in a factory.
const std::array throws{
    Throw{[] { throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, "no %s"); }, "CmpiStatus exception: CMPI status 100: no %s",
          "100 no %s", "1 no %s"},
    Throw{[] { throw std::runtime_error("broken"); }, "std::exception: broken", "1 broken", "1 broken"},
    Throw{[] { throw 7; }, "unknown exception", "1 unknown exception", "1 unknown exception"},
};

// The provider behind the factories is shared by the whole program and outlives a test. Each test
// therefore ends every interface it opened, or the next would be given the old provider.
class Entry : public testing::Test {
protected:
    // Also runs after a failed assertion, so leftover trouble cannot break the construction in the
    // next test.
    void TearDown() override {
        trouble = nullptr;
        notes.clear();
    }

    /// Calls a factory as an object manager does, with a status that the factory is to set.
    auto* open(auto factory, const char* name = "Witness") {
        // Starts as an error, so a factory that forgets to set the status is not mistaken for a
        // successful one.
        status = {CMPI_RC_ERROR, nullptr};
        return factory(host::broker(), call.context(), name, &status);
    }
    // Gives "ok", or the code and message in one string such as "1 broken".
    std::string reported() const {
        return outcome([this] { host::check(status); });
    }
    // Calls through the function table as an object manager would. Terminating is the default
    // because most calls are there to release the interface.
    CMPIrc end(auto* mi, bool terminating = true) { return mi->ft->cleanup(mi, call.context(), terminating).rc; }

    // Uses its own call, so each request starts with a fresh result and is independent of the
    // fixture's status.
    static std::string enumerate(CMPIInstanceMI* mi) {
        host::Call own;
        const CMPIObjectPath* path = own.incoming({"root/a", "Thing"});
        return outcome([&] { host::check(mi->ft->enumerateInstanceNames(mi, own.context(), own.result(), path)); });
    }

    host::Call call;
    CMPIStatus status{};
};

using EntryThreads = Entry;

}  // namespace

// This and the next two functions are what the entry code links against, so they must stand
// outside the unnamed namespace. They put the witness in the place of a real provider.
const char* providerName() {
    return "Witness";
}

std::unique_ptr<AutoStart> createAutostartInstance(const Logger& log) {
    return std::make_unique<WitnessAutoStart>(log);
}

// Neither argument is needed, as the witness asks the host for its broker itself.
std::unique_ptr<CmpiProvider> createProvider(const CmpiBroker& /*broker*/, const Logger& /*log*/) {
    return std::make_unique<Witness>();
}

namespace {

TEST_F(Entry, AnotherNameGivesNothingAndLogsNothing) {
    const LogCapture log;
    // The name has the right one as a prefix, so this also requires a comparison of the whole
    // name.
    EXPECT_EQ(open(_Generic_Create_InstanceMI, "Witness2"), nullptr);
    EXPECT_EQ(reported(), R"(6 this library has no provider "Witness2")");
    EXPECT_EQ(open(_Generic_Create_MethodMI, nullptr), nullptr);
    // A null name is treated as an empty one.
    EXPECT_EQ(reported(), R"(6 this library has no provider "")");
    // No provider may be constructed for a refused name.
    EXPECT_EQ(takeNotes(), "");
    EXPECT_EQ(log.text(), "");
}

TEST_F(Entry, OneProviderLivesUntilTheLastOfItsInterfacesHasEnded) {
    const LogCapture log;
    auto* instances = open(_Generic_Create_InstanceMI);
    auto* associations = open(_Generic_Create_AssociationMI);
    auto* methods = open(_Generic_Create_MethodMI);
    auto* indications = open(_Generic_Create_IndicationMI);
    // Opening an interface a second time gives the same one and makes no second provider.
    EXPECT_EQ(open(_Generic_Create_InstanceMI), instances);
    EXPECT_EQ(reported(), "ok");
    // A cleanup that is not terminating reaches the provider but releases nothing.
    EXPECT_EQ(end(instances, /*terminating=*/false), 51);
    EXPECT_EQ(takeNotes(), "made \n idle");

    EXPECT_EQ(end(instances), 0);
    // The first terminating cleanup is passed on to the provider, and those of the other
    // interfaces add no further note.
    EXPECT_EQ(takeNotes(), "terminating");
    EXPECT_EQ(end(associations), 0);
    EXPECT_EQ(end(methods), 0);
    // The provider was told to terminate, but this interface has not ended and must still reach a
    // live object.
    indications->ft->disableIndications(indications, call.context());
    EXPECT_EQ(takeNotes(), "disableIndications");
    EXPECT_EQ(end(indications), 0);
    EXPECT_EQ(takeNotes(), "destroyed");
    // Five calls for four interfaces: the instance interface was opened twice, yet one cleanup was
    // enough for it.
    EXPECT_TRUE(log.has("released after 5 factory calls"));

    // A late factory call gets a new provider, which waits for no interface that was never handed out.
    instances = open(_Generic_Create_InstanceMI);
    EXPECT_EQ(enumerate(instances), "ok");
    end(instances);
    EXPECT_EQ(takeNotes(), "made \n root/a:Thing \n terminating \n destroyed");
}

TEST_F(Entry, AConstructorThatThrowsIsLoggedAndTriedAgain) {
    LogCapture log(LogLevel::Error);
    for (const Throw& each : throws) {
        trouble = each.action;
        EXPECT_EQ(open(_Generic_Create_MethodMI), nullptr);
        EXPECT_EQ(reported(), each.factoryStatus);
        // The log keeps the thrown code, 100 in the first case, while the factory reports 1.
        EXPECT_EQ(log.take(), "error Witness: _Generic_Create_MethodMI: Witness constructor threw " +
                                  std::string(each.logged) + '\n');
    }
    trouble = nullptr;
    // The failures left nothing half-made behind: the same factory now succeeds, and a single
    // cleanup destroys the provider.
    end(open(_Generic_Create_MethodMI));
    EXPECT_EQ(takeNotes(), "made \n terminating \n destroyed");
}

TEST_F(Entry, AFactoryGivesOnlyTheCodesThatTheStandardNamesForIt) {
    // The codes 6, 7, 2 and 1 pass through, and every other becomes 1. That includes a thrown
    // CMPI_RC_OK, which would otherwise report success along with a null interface.
    const std::pair<CMPIrc, const char*> cases[] = {
        {CMPI_RC_ERR_NOT_FOUND, "6 why"},
        {CMPI_RC_ERR_NOT_SUPPORTED, "7 why"},
        {CMPI_RC_ERR_ACCESS_DENIED, "2 why"},
        {CMPI_RC_ERR_FAILED, "1 why"},
        {CMPI_RC_OK, "1 why"},
        {CMPI_RC_ERR_INVALID_PARAMETER, "1 why"},
        {CMPI_RC_ERR_INVALID_DATA_TYPE, "1 why"},
        {CMPI_RC_ERROR_SYSTEM, "1 why"},
        {CMPI_RC_ERROR, "1 why"},
    };
    const LogCapture log(LogLevel::Error);
    for (const auto& [thrown, factoryStatus] : cases) {
        // The code is copied into the function, which outlives this pass of the loop.
        trouble = [code = thrown] { throw CmpiStatus(code, "why"); };
        EXPECT_EQ(open(_Generic_Create_InstanceMI), nullptr) << thrown;
        EXPECT_EQ(reported(), factoryStatus) << thrown;
    }
    // The original code can still be found in the log after the caller was given 1.
    EXPECT_TRUE(log.has("CMPI status 100: why"));
}

// The provider is made before any trouble is set, so here the operations fail and not the
// construction.
TEST_F(Entry, WhateverAProviderThrowsBecomesAStatus) {
    const LogCapture log(LogLevel::Error);
    auto* instances = open(_Generic_Create_InstanceMI);
    auto* indications = open(_Generic_Create_IndicationMI);
    for (const Throw& each : throws) {
        trouble = each.action;
        EXPECT_EQ(enumerate(instances), each.status);
        EXPECT_EQ(outcome([&] { host::check(indications->ft->enableIndications(indications, call.context())); }),
                  each.status);
        // The provider's cleanup throws here too, but the answer remains 51.
        EXPECT_EQ(end(instances, /*terminating=*/false), 51);
    }
    EXPECT_TRUE(log.has("error Witness: enumInstanceNames(Thing) failed: broken"));
    // The trouble from the last case is still set, so the terminating cleanup throws and gives 1.
    // The interface counts as ended all the same: the next cleanup gives 0 and destroys the
    // provider.
    EXPECT_EQ(end(instances), 1);
    EXPECT_EQ(end(indications), 0);
    // There is no "terminating" note because the trouble threw before it could be written.
    EXPECT_EQ(takeNotes(), "made \n destroyed");
}

TEST_F(Entry, EachStepOfASubscriptionReachesItsOwnOperation) {
    auto* mi = open(_Generic_Create_IndicationMI);
    mi->ft->authorizeFilter(mi, call.context(), nullptr, "Alert", nullptr, "root");
    mi->ft->mustPoll(mi, call.context(), nullptr, "Alert", nullptr);
    mi->ft->activateFilter(mi, call.context(), nullptr, "Alert", nullptr, 1);
    mi->ft->enableIndications(mi, call.context());
    mi->ft->deActivateFilter(mi, call.context(), nullptr, "Alert", nullptr, 1);
    // Taken before the cleanup, so that the note about terminating is not among them.
    EXPECT_EQ(takeNotes(),
              "made \n authorizeFilter \n mustPoll \n activateFilter \n enableIndications \n deActivateFilter");
    end(mi);
}

TEST_F(Entry, RequestsAreLoggedAndTimedOnlyWhileTheSwitchIsOn) {
    for (const bool perfmon : {true, false}) {
        SCOPED_TRACE(perfmon);
        // Set up before the factory call and kept to the end of the pass, so the switch holds for
        // both requests.
        const support::Rig described({{"switches", {{"perfmon", perfmon}}}}, {.lazy = true});
        const LogCapture log;
        auto* instances = open(_Generic_Create_InstanceMI);
        EXPECT_EQ(enumerate(instances), "ok");
        trouble = throws[0].action;
        EXPECT_EQ(enumerate(instances), throws[0].status);
        trouble = nullptr;
        end(instances);
        // Two in either state of the switch, one for the request that succeeds and one for the
        // request that throws. The timing line is what depends on the switch, and a failed request
        // is timed as well.
        EXPECT_EQ(log.count("info Witness: enumInstanceNames(Thing)\n"), 2);
        EXPECT_EQ(log.count("enumInstanceNames(Thing) took "), perfmon ? 2 : 0);
    }
}

TEST_F(EntryThreads, FactoriesAndCleanupsAtOnceMakeAndEndOneProvider) {
    // Repeated because the order in which the threads meet differs from round to round.
    for (int round = 0; round < 50; ++round) {
        // The first latch releases the four factory calls together. The second holds back each
        // cleanup until all four interfaces are open, since an early cleanup could destroy the
        // provider and a late factory call would then make another.
        std::latch started(4);
        std::latch opened(4);
        const auto use = [&](auto factory) {
            // The factory is captured by value because the parameter is gone when this function
            // returns, while the thread still runs.
            return std::jthread([&, factory] {
                started.arrive_and_wait();
                CMPIStatus own{CMPI_RC_ERROR, nullptr};  // the fixture's is not to be shared between threads
                auto* mi = factory(host::broker(), call.context(), "Witness", &own);
                EXPECT_EQ(own.rc, CMPI_RC_OK);
                opened.arrive_and_wait();
                end(mi);
            });
        };
        {
            // The inner block destroys the threads at its end, which joins them, so the notes are
            // complete before they are read.
            const std::array users{use(_Generic_Create_InstanceMI), use(_Generic_Create_AssociationMI),
                                   use(_Generic_Create_MethodMI), use(_Generic_Create_IndicationMI)};
        }
        // Four racing calls must give one construction, one notice of termination and one
        // destruction. An assertion, so the first bad round ends the test.
        ASSERT_EQ(takeNotes(), "made \n terminating \n destroyed");
    }
}

}  // namespace
}  // namespace ZOK
