// The heap that the providers hold: on a large server, and on a small one over a long life.
#include <malloc.h>

#include <array>
#include <vector>

#include <benchmark/benchmark.h>

#include "Machine.h"
#include "Measurements.h"
#include "Servers.h"

namespace bench {
namespace {

/// The allocator counts the free blocks in a thread's cache as in use. Filling that cache makes them a constant.
void fillThreadCache() {
    constexpr std::size_t sizeStep = 16;
    constexpr std::size_t largestCached = 1032;
    constexpr std::size_t moreThanCached = 32;
    for (std::size_t size = largestCached; size > sizeStep; size -= sizeStep) {
        std::array<std::vector<char>, moreThanCached> blocks;
        blocks.fill(std::vector<char>(size));
        benchmark::DoNotOptimize(blocks);
    }
}

double liveHeap() {
    fillThreadCache();
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Asks for all that there is, and looks up an instance of each class, as that makes the provider index the class.
void useEveryClass(Machine& machine) {
    for (const host::RegisteredClass& each : machine.classes()) {
        if (const auto instances = machine.instances(each.name); !instances.empty()) {
            machine.get(instances.back().path);
        }
    }
}

void bytesPerDisk(benchmark::State& state) {
    const ServerFile file(describe(largeServer));
    for ([[maybe_unused]] auto iteration : state) {
        Machine machine(file);
        const double before = liveHeap();
        machine.bringUpStorage();
        useEveryClass(machine);
        require(machine.diskCount() == largeServer.disks(), "every disk in the model");
        state.counters[weighed::counter] = (liveHeap() - before) / largeServer.disks();
    }
}

/// The hardware goes through the same changes again and again, but with a disk and a volume never seen before.
class Soak {
public:
    static constexpr int passesPerRound = 1000;

    Soak() { _machine.bringUpStorage(); }

    /// Ends on whole hardware, so that the heaps after any two rounds can be compared.
    void runRound() {
        ++_round;
        const std::size_t indications = _machine.indicationCount();
        for (const auto& [mishap, lostDisks] : story) {
            _file.rewrite(describe(shape, mishap, _round));
            for (std::size_t pass = 0; pass < passesPerRound / story.size(); ++pass) {
                _machine.pass();
                _askAboutOneDisk(pass);
            }
            useEveryClass(_machine);
            require(_machine.diskCount() == shape.disks() - lostDisks, "the model to follow the hardware");
        }
        require(_machine.indicationCount() > indications, "alerts");
    }

private:
    struct Event {
        Mishap mishap;
        int lostDisks;
    };

    static constexpr Shape shape{.controllers = 2, .disksPerController = disksPerVolume};
    static constexpr std::array story{
        Event{Mishap::PathFailed},    Event{Mishap::DiskFailed},
        Event{Mishap::SpareActive},   Event{Mishap::DiskPulled, 1},
        Event{Mishap::None},          Event{Mishap::VolumeDeleted},
        Event{Mishap::None},          Event{Mishap::EnclosurePulled, shape.disksPerController},
        Event{Mishap::DiskPulled, 1}, Event{Mishap::None},
    };
    static_assert(passesPerRound % story.size() == 0);

    void _askAboutOneDisk(std::size_t turn) {
        const std::vector<host::Path> disks = _machine.names(diskClass);
        const host::Path& disk = disks[turn % disks.size()];
        _machine.get(disk);
        require(!(turn % 2 == 0 ? _machine.associators(disk) : _machine.references(disk)).empty(), "associations");
    }

    ServerFile _file{describe(shape)};
    Machine _machine{_file};
    int _round = 0;
};

void soak(benchmark::State& state) {
    constexpr int passes = 100'000;
    for ([[maybe_unused]] auto iteration : state) {
        // What the benchmark itself holds would only dilute the figure. That includes the last description.
        const ServerFile noHardware("{}");
        const Hardware hardware(noHardware);
        const double others = liveHeap();

        Soak life;
        life.runRound();
        const double early = liveHeap() - others;
        for (int done = Soak::passesPerRound; done < passes; done += Soak::passesPerRound) {
            life.runRound();
        }
        state.counters[weighed::counter] = (liveHeap() - others - early) / early;
    }
}

}  // namespace

void registerWeighings() {
    benchmark::RegisterBenchmark(weighed::bytesPerDisk, bytesPerDisk)->Iterations(1);
    benchmark::RegisterBenchmark(weighed::soak, soak)->Iterations(1);
}

}  // namespace bench
