/*
 * Starts the runner as a child process and gathers what it costs, either from the kernel's
 * accounting once it has ended or from /proc while it still runs. RunRunner starts and reaps its
 * child itself; whoever calls SpawnRunner directly must wait for the returned pid.
 */
#include "bench/RunnerProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace pim_bench {

namespace {
// Scratch folders of one process, told apart.
std::atomic<int> scratchFolders{0};
}  // namespace

// The pid separates processes running at once and the counter the folders within one, as in
// pim-bench-4242-0 and pim-bench-4242-1.
Scratch::Scratch()
    : path(fs::temp_directory_path() /
           ("pim-bench-" + std::to_string(getpid()) + "-" + std::to_string(scratchFolders++))) {
    fs::create_directories(path);
}

Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

pid_t SpawnRunner(const std::vector<std::string>& args, const fs::path& output) {
    const pid_t child = fork();
    if (child == 0) {
        if (!output.empty()) {
            const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            // _exit ends the child without running the exit handlers or flushing the stdio buffers
            // it inherited from the benchmark.
            if (file < 0) _exit(126);
            dup2(file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
            close(file);
        }
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(PIM_RUNNER_PATH, argv.data());
        // Reached only when execv fails, since on success it does not return; RunRunner then sees
        // a non-zero exit code.
        _exit(127);
    }
    return child;
}

RunnerUsage RunRunner(const std::vector<std::string>& args, const fs::path& output) {
    const pid_t child = SpawnRunner(args, output);
    RunnerUsage result;
    if (child < 0) return result;
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and fills in the usage of this child alone, not a sum over earlier
    // runs.
    if (wait4(child, &status, 0, &usage) != child) return result;
    result.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.peakRssKb = usage.ru_maxrss;
    result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return result;
}

Activity MeasureActivity(pid_t pid) {
    Activity activity;
    std::error_code ec;
    // With ec, a process whose threads cannot be listed leaves both totals at zero instead of
    // throwing.
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            const auto colon = line.find(':');
            if (colon == std::string::npos) continue;
            const std::string key = line.substr(0, colon);
            if (key == "voluntary_ctxt_switches" || key == "nonvoluntary_ctxt_switches")
                activity.switches += std::stoll(line.substr(colon + 1));
        }
        // The first field is the time spent on a CPU, in nanoseconds.
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpuNs = 0;
        // A thread that ended since the listing yields no number and adds nothing; a reading of
        // 2,500,000,000 adds 2.5 seconds.
        if (schedstat >> onCpuNs) activity.cpuSeconds += static_cast<double>(onCpuNs) / 1e9;
    }
    return activity;
}

}  // namespace pim_bench
