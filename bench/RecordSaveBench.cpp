/*
 * Times each save on its own rather than relying on the framework's total, so that the spread
 * between usual and slow saves shows. The shared store is opened on a temporary folder for the run
 * and closed before that folder is removed.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "state/RecordStorage.h"
#include "state/UserInfoStruct.h"

namespace {

// Saving the wallet's record as the wallet does on every change (written, committed and made
// durable), 1,000 times into a file-backed store; the median and the worst save are reported.
void BM_SaveTypicalRecord(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "record-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the string must be writable; afterwards it holds
    // the folder's real name.
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Log::SetStderrEnabled(false);
    auto& store = engine::PreferenceStore::Instance();
    store.Open(folder);
    Pim::UserInfoStruct wallet;
    wallet.isNewUser = false;
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < 1000; ++i) {
            // The amounts change before each save, outside the timed span.
            wallet.coin += 12.5;
            wallet.cash = 0.01 * i;
            const auto start = std::chrono::steady_clock::now();
            Pim::RecordStorage::Save("pim_user_data", wallet);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // Sorting turns positions into ranks: of 1,000 samples, index 500 gives the median, 990 the
    // 99th percentile and 999 the worst.
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
    store.Close();
    engine::Log::SetStderrEnabled(true);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SaveTypicalRecord)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
