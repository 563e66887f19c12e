/*
 * Keeps the times at which workers are due, and waits for such a time or a stop signal. The wait
 * until nextDue belongs before take, which hands out the worker and moves its time on without
 * checking that the time has come.
 */
#include "Schedule.h"

#include <algorithm>
#include <utility>

namespace host {

namespace chrono = std::chrono;

Schedule::Schedule(const std::vector<Worker>& workers, std::optional<double> seconds, Clock::time_point start) {
    for (const Worker& worker : workers) {
        if (seconds) {
            const auto interval = chrono::duration_cast<Clock::duration>(chrono::duration<double>(*seconds));
            _entries.push_back({worker, interval, {}, start});
        } else {
            _entries.push_back({worker, worker.interval, worker.stagger, start});
        }
    }
    // nextDue and take dereference the smallest entry, so there must be one.
    if (_entries.empty()) {
        throw Error(CMPI_RC_ERR_FAILED, "no provider asks for worker passes");
    }
}

Schedule::Clock::time_point Schedule::nextDue() const {
    return std::ranges::min_element(_entries, {}, &Entry::due)->due;
}

const Worker& Schedule::take(Clock::time_point now) {
    Entry& entry = *std::ranges::min_element(_entries, {}, &Entry::due);
    // The stagger counts once: with interval 60, stagger 5 and start 0, turns fall at 0, 65 and
    // 125. If that last turn is taken only at 200, the sum of 185 is already past, so the next is
    // 260.
    entry.due += entry.interval + std::exchange(entry.stagger, {});
    if (entry.due <= now) {
        entry.due = now + entry.interval;
    }
    return entry.worker;
}

StopSignals::StopSignals() {
    // The mask covers the calling thread and those it starts later; a blocked signal stays pending
    // until sigtimedwait takes it.
    sigemptyset(&_signals);
    sigaddset(&_signals, SIGINT);
    sigaddset(&_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &_signals, nullptr);
}

bool StopSignals::waitUntil(Schedule::Clock::time_point time) const {
    do {
        // A time already past gives a zero timeout, which still picks up a pending signal.
        const auto left = std::max(time - Schedule::Clock::now(), Schedule::Clock::duration::zero());
        const auto whole = chrono::floor<chrono::seconds>(left);
        timespec timeout{};
        timeout.tv_sec = whole.count();
        timeout.tv_nsec = static_cast<long>(chrono::nanoseconds(left - whole).count());
        if (sigtimedwait(&_signals, nullptr, &timeout) > 0) {
            return false;
        }
    } while (Schedule::Clock::now() < time);
    return true;
}

}  // namespace host
