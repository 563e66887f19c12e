/*
 * Collects figures from the benchmark runs and prints them against the limits in a table.
 * ReportRuns stores one figure for each measurement, in seconds for timings and as given for
 * counters. print computes every row of targets as a figure, a ratio or a ratio of ratios, scales
 * it to the row's unit and returns whether the enforced limits hold. The names in Measurements.h
 * join the two halves, so a measurement under another name has no row.
 */
#include "Report.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "Measurements.h"
#include "Servers.h"

namespace bench {
namespace {

struct Unit {
    const char* symbol;
    /// How many of it make one of the measured kind: a second, a byte, a whole.
    double scale;
    /// Times depend on the machine, so they are only reported.
    bool enforced;
};

constexpr Unit ms{"ms", 1e3, false};
constexpr Unit us{"us", 1e6, false};
constexpr Unit times{"x", 1, true};
// Divides out the growth in disks. With 256 and 2,048 disks the scale is 1/8, so a start-up of 400
// ms against 50 ms is a ratio of 8 and a figure of 1: the same cost for each disk.
constexpr Unit timesPerDisk{"x", 1.0 * smallServer.disks() / largeServer.disks(), true};
constexpr Unit percent{"%", 100, true};
constexpr Unit kib{"KiB", 1.0 / 1024, true};

/// A figure that is only reported.
constexpr double noLimit = std::numeric_limits<double>::quiet_NaN();

// The figure is measurement / dividedBy, over against / againstDividedBy where given; a null
// pointer leaves that part out.
struct Target {
    const char* label;
    double limit;
    Unit unit;
    const char* measurement;
    const char* dividedBy = nullptr;
    /// The figure is held against the same ratio of these two.
    const char* against = nullptr;
    const char* againstDividedBy = nullptr;
};

constexpr const char* perDiskAgainstSmall = "  a disk, against 256 disks";
constexpr const char* againstSmall = "  against 256 disks";
constexpr const char* ofEveryClass = "  of enumerating every class";
constexpr const char* againstBroker = "  against the broker alone";

// Limits are in the unit of the row. The quiet pass may take 100.0 / 20, or 5 percent, of the time
// of enumerating every class.
constexpr std::array targets{
    Target{"Start-up", 500, ms, timed::startUp.large},
    Target{perDiskAgainstSmall, 1.5, timesPerDisk, timed::startUp.large, timed::startUp.small},
    Target{"First start in a fresh process", 500, ms, timed::firstStart.large},
    Target{perDiskAgainstSmall, 1.5, timesPerDisk, timed::firstStart.large, timed::firstStart.small},
    Target{"Enumerate every class", 1500, ms, timed::everyClass.large},
    Target{againstBroker, 2, times, timed::everyClass.large, timed::everyClassFloor.large},
    Target{perDiskAgainstSmall, noLimit, timesPerDisk, timed::everyClass.large, timed::everyClass.small},
    Target{"    against the broker alone", 1.2, times, timed::everyClass.large, timed::everyClass.small,
           timed::everyClassFloor.large, timed::everyClassFloor.small},
    Target{"Enumerate the disk drives", 50, ms, timed::diskDrives},
    Target{againstBroker, 3, times, timed::diskDrives, timed::floor},
    Target{"Get one disk", 50, us, timed::getDisk.large},
    Target{againstSmall, 2, times, timed::getDisk.large, timed::getDisk.small},
    Target{"The associator names of one disk", 200, us, timed::associatorNames.large},
    Target{againstSmall, 2, times, timed::associatorNames.large, timed::associatorNames.small},
    Target{"A pass with no change", 30, ms, timed::quietPass},
    Target{ofEveryClass, 100.0 / 20, percent, timed::quietPass, timed::everyClass.large},
    Target{"A pass that removes one disk", 100, ms, timed::diskRemoval},
    Target{ofEveryClass, 100.0 / 8, percent, timed::diskRemoval, timed::everyClass.large},
    Target{"A pass that removes 64 disks' enclosure", 200, ms, timed::enclosureRemoval},
    Target{ofEveryClass, 100.0 / 4, percent, timed::enclosureRemoval, timed::everyClass.large},
    Target{"Memory of the storage provider, a disk", 24, kib, weighed::bytesPerDisk},
    Target{"Heap drift in 100,000 passes, 16 disks", 1, percent, weighed::soak},
};

const char* verdict(const Unit& unit, bool met) {
    if (unit.enforced) {
        return met ? "met" : "MISSED";
    }
    return met ? "within budget" : "over budget";
}

}  // namespace

void Report::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A run with the counter is taken as it is; of the timings only the median counts, so a
        // benchmark without repetitions leaves no figure.
        if (const auto counter = run.counters.find(weighed::counter); counter != run.counters.end()) {
            _figures[run.run_name.function_name] = counter->second;
        } else if (run.aggregate_name == "median") {
            // The processor time of another process comes as manual time.
            const bool elsewhere = run.run_name.time_type == "manual_time";
            // Division by the multiplier turns the time unit back into seconds: 30 ms divided by
            // 1000 is 0.03.
            _figures[run.run_name.function_name] = (elsewhere ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) /
                                                   benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
}

bool Report::print() const {
    const auto figureOf = [this](const char* measurement) {
        const auto found = _figures.find(measurement);
        // NaN passes through every division, so a row with any figure missing is skipped below and
        // does not count as missed.
        return found != _figures.end() ? found->second : NAN;
    };
    const auto ratioOf = [&figureOf](const char* measurement, const char* dividedBy) {
        return measurement == nullptr ? 1 : figureOf(measurement) / (dividedBy != nullptr ? figureOf(dividedBy) : 1);
    };

    bool allMet = true;
    std::printf("%-40s %8s %12s      %s\n", "At 2,048 disks", "Figure", "At most", "Verdict");
    for (const auto& [label, limit, unit, measurement, dividedBy, against, againstDividedBy] : targets) {
        // For example, if every class costs 9 times as much at the large size and the floor 8
        // times, the row gives 9 / 8 = 1.125, within its limit of 1.2.
        const double figure = unit.scale * ratioOf(measurement, dividedBy) / ratioOf(against, againstDividedBy);
        if (std::isnan(figure)) {
            continue;
        }
        if (std::isnan(limit)) {
            std::printf("%-40s %8.2f %s\n", label, figure, unit.symbol);
            continue;
        }
        // The heap may also shrink, so a drift of -1.5 percent misses a limit of 1 just as +1.5
        // does.
        const bool met = std::abs(figure) <= limit;
        std::printf("%-40s %8.2f %-3s %8g %-3s  %s\n", label, figure, unit.symbol, limit, unit.symbol,
                    verdict(unit, met));
        allMet = allMet && (met || !unit.enforced);
    }
    return allMet;
}

}  // namespace bench
