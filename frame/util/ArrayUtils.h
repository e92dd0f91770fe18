#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Pim {

// Random selection over lists. Every draw comes from the engine's one generator, so a seeded run
// repeats exactly. "No item" is a value-initialised T (0, an empty string, nullptr).
class ArrayUtils {
public:
    // The weight of one item; weights are whole numbers, negative ones count as 0.
    template <class T>
    using WeightFn = std::function<int(const T&)>;

    // The shared generator of random selection: the engine's global generator.
    static engine::Rng& Rng() { return engine::Random::Global(); }

    // Weighted pick: r = draw(0, sum of weights); the first item whose running total is >= r.
    // An empty list or an absent callback gives T{}; with a total weight of 0 the first item wins.
    template <class T>
    static T RandomItem(std::span<const T> list, const std::type_identity_t<WeightFn<T>>& calculateCb) {
        return RandomItem(Rng(), list, calculateCb);
    }

    // The same pick drawn from the given generator.
    template <class T>
    static T RandomItem(engine::Rng& random, std::span<const T> list,
                        const std::type_identity_t<WeightFn<T>>& calculateCb) {
        if (list.empty() || !calculateCb) return T{};
        std::vector<int> weights;
        weights.reserve(list.size());
        int64_t sum = 0;
        for (const T& item : list) {
            int weight = calculateCb(item);
            if (weight < 0) {
                engine::Log::Warning("ArrayUtils.RandomItem: negative weight " + std::to_string(weight) +
                                     " counted as 0");
                weight = 0;
            }
            weights.push_back(weight);
            sum += weight;
        }
        if (sum > INT_MAX) {
            engine::Log::Error("ArrayUtils.RandomItem: total weight " + std::to_string(sum) +
                               " is too large; nothing picked");
            return T{};
        }
        const int r = random.Range(0, static_cast<int>(sum));
        int64_t total = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            total += weights[i];
            if (total >= r) return list[i];
        }
        return T{};
    }

    template <class T>
    static T RandomItem(const std::vector<T>& list, const std::type_identity_t<WeightFn<T>>& calculateCb) {
        return RandomItem(std::span<const T>(list), calculateCb);
    }

    // Uniform pick: the element at draw(0, count); an empty list gives T{}.
    template <class T>
    static T RandomItem(std::span<const T> list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(Rng().Range(0, ClampedCount(list.size())))];
    }

    template <class T>
    static T RandomItem(const std::vector<T>& list) {
        return RandomItem(std::span<const T>(list));
    }

    // A reordered copy, drawn from a fresh generator seeded by one draw of the shared generator.
    // Each element in turn is inserted at a position in [0, current size - 1] (0 while empty), so the
    // first input element always ends last; the input is left unchanged.
    template <class T>
    static std::vector<T> RandomSortList(std::span<const T> list) {
        engine::Rng random(Rng().NextU64());
        std::vector<T> result;
        result.reserve(list.size());
        for (const T& item : list) {
            const int position = random.Range(0, ClampedCount(result.size()));
            result.insert(result.begin() + position, item);
        }
        return result;
    }

    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        return RandomSortList(std::span<const T>(list));
    }

    // In-place shuffle with the shared generator: for n from size down to 2, swap a uniform i < n with n - 1.
    template <class T>
    static void Shuffle(std::span<T> list) {
        for (size_t n = list.size(); n >= 2; --n) {
            const auto i = static_cast<size_t>(Rng().Range(0, ClampedCount(n)));
            using std::swap;
            swap(list[i], list[n - 1]);
        }
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(std::span<T>(list));
    }

private:
    // The draw takes ints; lists beyond INT_MAX elements are not drawn past that bound.
    static int ClampedCount(size_t count) {
        return count > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
    }
};

}  // namespace Pim
