#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/PreferenceStore.h"

namespace {

// A file-backed store in a temporary folder that is removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
        store.Open(folder);
    }
    ~BenchStore() {
        store.Close();
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    engine::PreferenceStore store;

private:
    std::string folder;
};

// One committed write, the cost every model change pays.
void BM_PreferenceStoreSetInt(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) bench.store.SetInt("pim_user_data.coins", value++);
}
BENCHMARK(BM_PreferenceStoreSetInt)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A committed JSON record of a typical size, as a model stores it.
void BM_PreferenceStoreSetRecord(benchmark::State& state) {
    BenchStore bench;
    std::string record =
        R"({"coins":1250.5,"cash":0.0,"isNewUser":false,"level":37,"stars":[3,2,3,1,3,3,2,3]})";
    int value = 0;
    for (auto _ : state) {
        record.back() = static_cast<char>('0' + value++ % 10);
        bench.store.SetString("pim_slot_data", record);
    }
}
BENCHMARK(BM_PreferenceStoreSetRecord)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_PreferenceStoreGetInt(benchmark::State& state) {
    BenchStore bench;
    bench.store.SetInt("PIM_MUSIC_KEY", 1);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store.GetInt("PIM_MUSIC_KEY", 1));
}
BENCHMARK(BM_PreferenceStoreGetInt)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A write followed by Save, which checkpoints the log into the file with two flushes to disk.
void BM_PreferenceStoreSetIntAndSave(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) {
        bench.store.SetInt("pim_user_data.coins", value++);
        bench.store.Save();
    }
}
BENCHMARK(BM_PreferenceStoreSetIntAndSave)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
