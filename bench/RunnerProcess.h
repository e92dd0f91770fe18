#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pim_bench {

// A scratch folder of the benchmark, removed with its content when it goes.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// Starts the runner built with the benchmarks as a child process; args[0] is its name. With an
// output file, the child's standard output and error go there instead of the benchmark's.
pid_t SpawnRunner(const std::vector<std::string>& args, const std::filesystem::path& output = {});

// What a finished run of the runner cost.
struct RunnerUsage {
    bool succeeded = false;
    double cpuSeconds = 0;
    long peakRssKb = 0;
};

// Runs the runner to its end and reports its CPU time (user and system) and peak memory.
RunnerUsage RunRunner(const std::vector<std::string>& args, const std::filesystem::path& output = {});

// Wakeups (context switches) and CPU time of all of one running process's threads, from /proc.
struct Activity {
    long long switches = 0;
    double cpuSeconds = 0;
};
Activity MeasureActivity(pid_t pid);

}  // namespace pim_bench
