// Each repetition starts providers of its own, so that the repetitions of all timings can be shuffled together.
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "Machine.h"
#include "Measurements.h"
#include "Servers.h"

namespace bench {
namespace {

using benchmark::State;

constexpr int repetitions = 15;

/// A drive, its firmware, package, extent, two ports and two endpoints, and the associations among them.
constexpr std::size_t leastInstancesPerDisk = 20;

struct Server {
    explicit Server(Shape shape, Mishap mishap = Mishap::None, int lost = 0)
        : file(describe(shape, mishap)), disks(shape.disks() - lost) {}

    ServerFile file;
    int disks;
};

struct Servers {
    Servers() { ServerFile::letSettle(); }

    Server small{smallServer};
    Server large{largeServer};
    Server lessOneDisk{largeServer, Mishap::DiskPulled, 1};
    Server lessOneEnclosure{largeServer, Mishap::EnclosurePulled, disksPerEnclosure};
};

const Servers& servers() {
    static const Servers written;
    return written;
}

class RunningMachine : public Machine {
public:
    explicit RunningMachine(const Server& server) : Machine(server.file) {
        bringUpStorage();
        require(diskCount() == server.disks, "every disk in the model");
    }
};

void startUp(State& state, const Server& server) {
    std::optional<Machine> machine;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        machine.emplace(server.file);
        state.ResumeTiming();
        machine->startStorage();
    }
    require(machine->diskCount() == server.disks, "every disk in the model");
}

void everyClass(State& state, const Server& server) {
    RunningMachine machine(server);
    for ([[maybe_unused]] auto iteration : state) {
        require(machine.enumerateStorage() > server.disks * leastInstancesPerDisk, "every disk's instances");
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
    require(machine.indicationCount() == indications && machine.diskCount() == server.disks, "no change");
}

void removal(State& state, const Server& diminished) {
    const Server& whole = servers().large;
    RunningMachine machine(whole);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        const std::size_t indications = machine.indicationCount();
        machine.become(diminished.file);
        state.ResumeTiming();

        machine.storagePass();

        state.PauseTiming();
        require(machine.diskCount() == diminished.disks, "the disks to go");
        require(machine.indicationCount() > indications, "an alert");
        machine.become(whole.file);
        machine.storagePass();
        require(machine.diskCount() == whole.disks, "the disks to come back");
        state.ResumeTiming();
    }
}

using Work = void (*)(State&, const Server&);

void add(const char* name, Work work, Server Servers::*server, int iterations) {
    benchmark::RegisterBenchmark(name, [work, server](State& state) { work(state, servers().*server); })
        ->Iterations(iterations)
        ->Repetitions(repetitions);
}

}  // namespace

void registerTimings() {
    constexpr int smallPerLarge = largeServer.disks() / smallServer.disks();
    constexpr int requests = 2 * largeServer.disks();

    add(timed::startUp.small, startUp, &Servers::small, smallPerLarge);
    add(timed::startUp.large, startUp, &Servers::large, 1);
    add(timed::everyClass.small, everyClass, &Servers::small, smallPerLarge);
    add(timed::everyClass.large, everyClass, &Servers::large, 1);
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
