/*
 * Times the cash and coin formatters on an amount that grows with every call, so that the result
 * does not rest on one repeated input.
 */
#include <benchmark/benchmark.h>

#include "frame/util/UnitFormat.h"

namespace {

void BM_ToCashDouble(benchmark::State& state) {
    double amount = 1234.565;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pim::UnitFormat::ToCash(amount));
        amount += 0.01;
    }
}
BENCHMARK(BM_ToCashDouble);

void BM_ToCoinDouble(benchmark::State& state) {
    double amount = 1.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pim::UnitFormat::ToCoin(amount));
        amount += 1.0;
    }
}
BENCHMARK(BM_ToCoinDouble);

}  // namespace
