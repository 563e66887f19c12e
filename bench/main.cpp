#include <malloc.h>

#include <climits>
#include <cstdio>
#include <exception>
#include <string_view>

#include <benchmark/benchmark.h>

#include "Measurements.h"
#include "Report.h"

namespace {

/// The object manager holds a whole answer at once. Left alone, the allocator gives a large one's pages back to the
/// kernel and faults them in again for the next, while a small one fits into the heap's gaps and never pays for that.
void keepFreedPages() {
    constexpr int largestMmapThreshold = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_THRESHOLD, largestMmapThreshold);
}

}  // namespace

int main(int argc, char** argv) {
    keepFreedPages();
    try {
        if (argc == 3 && std::string_view(argv[1]) == bench::firstStartArgument) {
            bench::startFirstTime(argv[2]);
            return 0;
        }
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            return 2;
        }
        bench::registerTimings();
        bench::registerWeighings();
        bench::Report report;
        return benchmark::RunSpecifiedBenchmarks(&report) > 0 && report.print() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zokbench: %s\n", error.what());
        return 1;
    }
}
