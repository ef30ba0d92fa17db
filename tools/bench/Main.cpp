#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <string>
#include <vector>

namespace {

/// One "name value" a line: each counter, and the median time of each repeated benchmark. A name ends in its unit.
class PlainReporter final : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            for (const auto& [name, figure] : run.counters) fmt::print("{} {:.3f}\n", name, figure.value);
            if (run.aggregate_name != "median") continue;
            fmt::print("{} {:.3f}\n", run.run_name.function_name, run.GetAdjustedRealTime());
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    PlainReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
