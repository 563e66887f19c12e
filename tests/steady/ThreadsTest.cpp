/*
 * Sets many clients on one rig at the same time and compares their answers with ones recorded
 * beforehand without any rivals. The first test records what each question gives in each state of
 * the hardware, then lets clients ask at random while two threads run passes. An answer that fits
 * no recorded state must be a mixture. The second lets clients arrive together at a lazy rig and
 * expects each to see what a lone client saw.
 */
#include <atomic>
#include <latch>
#include <random>
#include <thread>

#include "Steady.h"

namespace support {
namespace {

using Answer = std::vector<host::Instance>;

constexpr int clientCount = 8;
constexpr int passCount = 100;
constexpr int shelfCount = 3;
constexpr unsigned stateCount = 1U << shelfCount;

/// Each bit of the state is a shelf that is there.
Json serverIn(unsigned state) {
    Json server = smallRack();
    server["switches"]["heartbeat"] = true;
    for (int shelf = 0; shelf < shelfCount; ++shelf) {
        // State 5, binary 101, adds boxes 2 and 4. Box 1 belongs to the small rack and is there in
        // every state.
        if ((state >> shelf & 1U) != 0) {
            addShelf(server["controllers"][0], shelf + 2);
        }
    }
    return server;
}

/// One request, and what it gives in each state of the hardware.
struct Question {
    std::string name;
    std::function<Answer()> request;
    std::vector<Answer> answers;

    // A disk asked for by path is absent in some states, so "not found" counts as an empty answer.
    // Any other error fails the test.
    Answer ask() const {
        try {
            return comparable(request());
        } catch (const host::Error& error) {
            EXPECT_EQ(error.code(), CMPI_RC_ERR_NOT_FOUND) << name << ": " << error.what();
            return {};
        }
    }
};

std::vector<Question> questionsFor(Rig& rig) {
    const host::Path system = rig.only("ZOK_TAArraySystem").path;
    const host::Path pool = rig.only("ZOK_TAStoragePool").path;
    const host::Path server = rig.only("ZOK_ComputerSystem").path;
    // This disk sits on the shelf of bit 0, so the rig must have that shelf when the questions are
    // made. The path is kept and asked for in all states.
    const host::Path disk = rig.only("ZOK_TADiskDrive", "DeviceID", "-SD2").path;
    const auto identify = [&rig, disk] {
        // Wraps the method's result in an instance, so that it can be compared like the other
        // answers.
        return Answer{{disk, {{"answer", rig.invoke(disk, "Identify", {{"Duration", std::uint32_t{1}}}).value}}}};
    };
    std::vector<Question> questions{
        {"all around the array system", [&rig, system] { return rig.associators(system); }},
        {"the pool's references", [&rig, pool] { return rig.references(pool); }},
        {"all around the server", [&rig, server] { return rig.associators(server); }},
        {"all around a disk", [&rig, disk] { return rig.associators(disk, {.resultClass = "CIM_ManagedElement"}); }},
        {"a disk", [&rig, disk] { return Answer{rig.get(disk)}; }},
        {"identify", identify},
    };
    for (const char* className : {"ZOK_TADiskDrive", "ZOK_TAStorageVolume", "ZOK_TAStorageEnclosure",
                                  "ZOK_TAStorageExtentStorageVolume", "CVVC_TAStorageExtent", "ZOK_ComputerSystem"}) {
        questions.push_back({className, [&rig, className] { return rig.instances(className); }});
    }
    return questions;
}

TEST(Threads, NoClientSeesAHalfChangedModel) {
    Rig rig(serverIn(stateCount - 1));
    std::vector<Question> questions = questionsFor(rig);
    for (unsigned state = 0; state < stateCount; ++state) {
        rig.hardware() = serverIn(state);
        rig.pass();
        for (Question& question : questions) {
            // States are visited in order from 0, so answers[state] is the answer for that state.
            question.answers.push_back(question.ask());
        }
    }
    // If the question gave the same with no added shelf as with all three, the checks below could
    // not notice a change.
    ASSERT_NE(questions[0].answers.front(), questions[0].answers.back());

    std::atomic<int> answered = 0;
    std::vector<std::jthread> threads;
    for (unsigned seed = 0; seed < clientCount; ++seed) {
        threads.emplace_back([&, seed](const std::stop_token& stop) {
            for (std::mt19937 random(seed); !stop.stop_requested(); ++answered) {
                const Question& question = questions[random() % questions.size()];
                // A client cannot know which state it met, so any recorded one will do.
                EXPECT_NE(std::ranges::count(question.answers, question.ask()), 0) << question.name;
            }
        });
    }
    // Its passes overlap with those below.
    threads.emplace_back([&rig](const std::stop_token& stop) {
        for (std::mt19937 random(clientCount); !stop.stop_requested();) {
            random() % 2 == 0 ? rig.indicationsOn() : rig.indicationsOff();
            // Calls ObjectManager's own pass, whatever Rig defines under that name.
            rig.ObjectManager::pass();
        }
    });

    std::mt19937 random(clientCount + 1);
    for (int pass = 0; pass < passCount && !HasFailure(); ++pass) {
        const unsigned state = static_cast<unsigned>(random() % stateCount);
        rig.hardware() = serverIn(state);
        rig.pass();
        // Only this thread changes the hardware and its pass is over, so here the answer must fit
        // exactly this state.
        EXPECT_EQ(questions[0].ask(), questions[0].answers[state]);
        // Keeps the passes from outrunning the clients: pass 10 goes on only once 80 answers have
        // been given.
        while (answered < pass * clientCount) {
            std::this_thread::yield();
        }
    }
    // Destroying a jthread requests its stop and joins it, so no pass or client runs during the
    // final checks.
    threads.clear();
    EXPECT_TRUE(consistent(rig));
    EXPECT_FALSE(rig.takeIndications().empty());
}

TEST(Threads, ClientsThatComeFirstAtOnceAllSeeTheWholeServer) {
    const Json server = smallRack();
    const auto walk = [](Rig& rig) { return text(rig.associatorNames(rig.names("ZOK_ComputerSystem").at(0))).lines(); };
    Rig alone(server);
    const auto expected = walk(alone);
    alone.shutdown();

    for (int round = 0; round < 5; ++round) {
        Rig rig(server, {.lazy = true});
        std::latch started(clientCount);
        // Declared after the rig and the latch, so the clients are joined before either is
        // destroyed.
        std::vector<std::jthread> clients;
        for (int i = 0; i < clientCount; ++i) {
            clients.emplace_back([&] {
                // Holds each client until all eight are here, so that their first requests
                // compete.
                started.arrive_and_wait();
                EXPECT_EQ(walk(rig), expected);
            });
        }
    }
}

}  // namespace
}  // namespace support
