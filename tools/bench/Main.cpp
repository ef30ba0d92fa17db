#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

/// Tells the graphics driver to compile every shader anew, as on a first run.
constexpr const char* NoShaderCache = "MESA_SHADER_CACHE_DISABLE";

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

/// Plays the game's benchmarks again in a process of its own without the driver's shader cache, and prints their
/// figures with "cold_" before each name.
bool ReportColdRun() {
    const std::string command = fmt::format("{}=true '{}' --benchmark_filter='Start|LateGame'", NoShaderCache,
                                            std::filesystem::read_symlink("/proc/self/exe").string());
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    std::fflush(stdout);
    for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), child);) fmt::print("cold_{}", line.data());
    return pclose(child) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool isAskedForSome = argc > 1;
    benchmark::Initialize(&argc, argv);
    PlainReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Unless this is the cold run, or asked for one benchmark.
    if (std::getenv(NoShaderCache) || isAskedForSome) return EXIT_SUCCESS;
    return ReportColdRun() ? EXIT_SUCCESS : EXIT_FAILURE;
}
