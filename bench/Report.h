#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

/// Gathers the figures and holds them against their targets.
class Report final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Prints the rows that were measured. False when one misses its target, unless that is a budget of time.
    bool print() const;

private:
    /// By measurement: its counter, or else the median of its processor times in seconds.
    std::map<std::string, double> _figures;
};

}  // namespace bench
