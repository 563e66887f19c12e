// Each repetition starts providers of its own, so that the repetitions of all timings can be shuffled together.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "Floor.h"
#include "Machine.h"
#include "Measurements.h"
#include "Servers.h"

namespace bench {
namespace {

using benchmark::State;

// An odd number, so that the median is one of the measured times, the eighth in order.
constexpr int repetitions = 15;

/// A drive, its firmware, package, extent, two ports and two endpoints, and the associations among them.
constexpr std::size_t leastInstancesPerDisk = 20;

struct Server {
    // The caller states how many disks the mishap takes away: a pulled enclosure leaves 2048 - 64
    // = 1984 of the large server's. The timings hold the provider's count against this.
    explicit Server(Shape shape, Mishap mishap = Mishap::None, int lost = 0)
        : file(describe(shape, mishap)), disks(shape.disks() - lost) {}

    ServerFile file;
    int disks;
};

struct Servers {
    // The body runs after the members are built, so one settling covers all four files.
    Servers() { ServerFile::letSettle(); }

    Server small{smallServer};
    Server large{largeServer};
    Server lessOneDisk{largeServer, Mishap::DiskPulled, 1};
    Server lessOneEnclosure{largeServer, Mishap::EnclosurePulled, disksPerEnclosure};
};

const Servers& servers() {
    // Written once, by the first timing that runs, and shared by the rest. A process started only
    // for startFirstTime() never gets here.
    static const Servers written;
    return written;
}

class RunningMachine : public Machine {
public:
    // Work done here falls before a timing's loop, and so is not counted.
    explicit RunningMachine(const Server& server) : Machine(server.file) {
        bringUpStorage();
        require(diskCount() == server.disks, "every disk in the model");
    }
};

void startUp(State& state, const Server& server) {
    std::optional<Machine> machine;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Destroys the machine of the previous iteration too, so that its teardown stays out of
        // the time. The last one outlives the loop for the check after it.
        machine.emplace(server.file);
        state.ResumeTiming();
        machine->startStorage();
    }
    require(machine->diskCount() == server.disks, "every disk in the model");
}

double processorSeconds() {
    timespec now{};
    // Counts only the calling thread, so waiting and the work of other threads are left out.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Runs this program again on the server's description, and returns the time that the start took there.
double startedElsewhere(const Server& server) {
    std::array<int, 2> pipeEnds{};
    // The child keeps neither end under its own number: only the copy made as its standard output
    // survives the exec.
    require(pipe2(pipeEnds.data(), O_CLOEXEC) == 0, "a pipe");
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string argument = firstStartArgument;
    std::string path = server.file.path();
    const std::array arguments{program.data(), argument.data(), path.data(), static_cast<char*>(nullptr)};
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, the read below would never see the end of the output if the
    // child printed nothing.
    close(pipeEnds[1]);

    FILE* output = fdopen(pipeEnds[0], "r");
    require(output != nullptr, "the output of a process");
    double seconds = NAN;
    int disks = 0;
    const bool read = std::fscanf(output, "%lf %d", &seconds, &disks) == 2;
    std::fclose(output);
    int status = -1;
    // The order matters: without a child, waitpid() would be given 0 and wait for any process of
    // the group. The result of the read comes last, so that the child is reaped even if its output
    // was unusable.
    require(spawned && waitpid(child, &status, 0) == child && status == 0 && read, "a start in a process of its own");
    require(disks == server.disks, "every disk in the model");
    return seconds;
}

/// A start in a process that has not loaded the provider yet, so that loading it and first touching memory count.
void firstStart(State& state, const Server& server) {
    for ([[maybe_unused]] auto iteration : state) {
        // Takes the child's own figure, since this process mostly waits. It counts because
        // registerTimings() asks for manual time.
        state.SetIterationTime(startedElsewhere(server));
    }
}

void everyClass(State& state, const Server& server) {
    RunningMachine machine(server);
    for ([[maybe_unused]] auto iteration : state) {
        // A lower bound that shows the answers are not cut short: over 5120 instances for the
        // small server's 256 disks, over 40960 for the large one's 2048.
        require(machine.enumerateStorage() > server.disks * leastInstancesPerDisk, "every disk's instances");
    }
}

/// Each class in a call of its own, as the provider's answers come.
void floorOfEveryClass(State& state, const Server& server) {
    RunningMachine machine(server);
    std::vector<Floor> floors;
    std::size_t count = 0;
    for (const std::string& name : machine.storageClasses()) {
        const std::vector<host::Instance> answer = machine.instances(name);
        // Full equality is checked once, before the timing. The loop compares only counts, so that
        // the comparison does not weigh on the figure.
        require(floors.emplace_back(answer).enumerate(machine.services()) == answer,
                "the provider's instances from the floor");
        count += answer.size();
    }
    require(count > server.disks * leastInstancesPerDisk, "every disk's instances");
    for ([[maybe_unused]] auto iteration : state) {
        std::size_t made = 0;
        for (const Floor& floor : floors) {
            made += floor.enumerate(machine.services()).size();
        }
        require(made == count, "every instance");
    }
}

void diskDrives(State& state, const Server& server) {
    RunningMachine machine(server);
    const std::size_t count = machine.instances(diskClass).size();
    for ([[maybe_unused]] auto iteration : state) {
        require(machine.instances(diskClass).size() == count, "every disk");
    }
}

void floorOfDiskDrives(State& state, const Server& server) {
    RunningMachine machine(server);
    const std::vector<host::Instance> disks = machine.instances(diskClass);
    const Floor floor(disks);
    require(floor.enumerate(machine.services()) == disks, "the provider's instances from the floor");
    for ([[maybe_unused]] auto iteration : state) {
        require(floor.enumerate(machine.services()).size() == disks.size(), "every disk");
    }
}

/// Takes the disks in turn: asking for the same one would keep all that it needs in the processor's cache.
void askEachDisk(State& state, const Server& server, const auto& ask) {
    RunningMachine machine(server);
    const std::vector<host::Path> disks = machine.names(diskClass);
    // The first lookup makes the provider index the class, which should not count towards the
    // requests that follow.
    ask(machine, disks.front());
    std::size_t turn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ask(machine, disks[turn++ % disks.size()]);
    }
}

void getDisk(State& state, const Server& server) {
    askEachDisk(state, server, [](Machine& machine, const host::Path& disk) {
        require(machine.get(disk).path == disk, "the disk that was asked for");
    });
}

void associatorNames(State& state, const Server& server) {
    askEachDisk(state, server, [](Machine& machine, const host::Path& disk) {
        constexpr std::size_t leastAssociators = 6;
        require(machine.associatorNames(disk).size() >= leastAssociators, "the disk's associators");
    });
}

void quietPass(State& state, const Server& server) {
    RunningMachine machine(server);
    const std::size_t indications = machine.indicationCount();
    for ([[maybe_unused]] auto iteration : state) {
        machine.storagePass();
    }
    // An alert or a lost disk would mean that the passes had found something to do.
    require(machine.indicationCount() == indications && machine.diskCount() == server.disks, "no change");
}

void removal(State& state, const Server& diminished) {
    // Every removal starts from the whole large server, so diminished must be a variant of it.
    const Server& whole = servers().large;
    RunningMachine machine(whole);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        const std::size_t indications = machine.indicationCount();
        machine.become(diminished.file);
        state.ResumeTiming();

        // Only this pass is timed, the one that finds the disks gone.
        machine.storagePass();

        state.PauseTiming();
        require(machine.diskCount() == diminished.disks, "the disks to go");
        require(machine.indicationCount() > indications, "an alert");
        // Puts the hardware back, so that the next iteration has the same disks to lose.
        machine.become(whole.file);
        machine.storagePass();
        require(machine.diskCount() == whole.disks, "the disks to come back");
        // The next iteration begins with a pause, which needs a running timer.
        state.ResumeTiming();
    }
}

using Work = void (*)(State&, const Server&);

// Takes a pointer to member instead of a server, so that registering writes no files: servers() is
// called when the timing runs, ahead of its loop.
benchmark::internal::Benchmark* add(const char* name, Work work, Server Servers::*server, int iterations) {
    return benchmark::RegisterBenchmark(name, [work, server](State& state) { work(state, servers().*server); })
        ->Iterations(iterations)
        ->Repetitions(repetitions);
}

}  // namespace

void startFirstTime(const char* descriptionPath) {
    Machine machine(descriptionPath);
    const double before = processorSeconds();
    machine.startStorage();
    const double seconds = processorSeconds() - before;
    // startedElsewhere() reads these two fields from standard output, so nothing may be printed
    // ahead of them.
    std::printf("%.9f %d\n", seconds, machine.diskCount());
}

void registerTimings() {
    // 2048 / 256 = 8 rounds on the small server handle as many disks in total as one round on the
    // large one.
    constexpr int smallPerLarge = largeServer.disks() / smallServer.disks();
    // 4096 requests go round the large server's disks twice and the small one's sixteen times.
    constexpr int requests = 2 * largeServer.disks();

    add(timed::startUp.small, startUp, &Servers::small, smallPerLarge);
    add(timed::startUp.large, startUp, &Servers::large, 1);
    add(timed::firstStart.small, firstStart, &Servers::small, 1)->UseManualTime();
    add(timed::firstStart.large, firstStart, &Servers::large, 1)->UseManualTime();
    add(timed::everyClass.small, everyClass, &Servers::small, smallPerLarge);
    add(timed::everyClass.large, everyClass, &Servers::large, 1);
    add(timed::everyClassFloor.small, floorOfEveryClass, &Servers::small, smallPerLarge);
    add(timed::everyClassFloor.large, floorOfEveryClass, &Servers::large, 1);
    add(timed::diskDrives, diskDrives, &Servers::large, 5);
    add(timed::floor, floorOfDiskDrives, &Servers::large, 5);
    add(timed::getDisk.small, getDisk, &Servers::small, requests);
    add(timed::getDisk.large, getDisk, &Servers::large, requests);
    add(timed::associatorNames.small, associatorNames, &Servers::small, requests);
    add(timed::associatorNames.large, associatorNames, &Servers::large, requests);
    add(timed::quietPass, quietPass, &Servers::large, 20);
    add(timed::diskRemoval, removal, &Servers::lessOneDisk, 2);
    add(timed::enclosureRemoval, removal, &Servers::lessOneEnclosure, 2);
}

}  // namespace bench
