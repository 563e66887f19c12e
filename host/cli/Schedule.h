#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <vector>

#include "host/ObjectManager.h"

namespace host {

/// Says when each worker is due: all at once to begin with, then each at its interval, shifted by its stagger.
class Schedule {
public:
    using Clock = std::chrono::steady_clock;

    /// An interval given here holds for all, with no stagger.
    Schedule(const std::vector<Worker>& workers, std::optional<double> seconds, Clock::time_point start);

    Clock::time_point nextDue() const;
    /// The worker that is due next, which is then put down for its following turn. Turns missed by now are dropped.
    const Worker& take(Clock::time_point now);

private:
    struct Entry {
        Worker worker;
        Clock::duration interval;
        Clock::duration stagger;
        Clock::time_point due;
    };

    std::vector<Entry> _entries;
};

/// Holds back SIGINT and SIGTERM from now on, so that they end a wait and never a pass.
class StopSignals {
public:
    StopSignals();

    /// False when one has come, before or during the wait.
    bool waitUntil(Schedule::Clock::time_point time) const;

private:
    sigset_t _signals{};
};

}  // namespace host
