#pragma once

#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/util/UnitFormat.h"

namespace Pim {

// Uniform index and element draws over a list, from the engine's one generator.
class Utils {
public:
    // draw(0, count): a uniform index, 0 for an empty list.
    template <class T>
    static int getRandomKeyInArrayList(std::span<const T> arr) {
        const int count = arr.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(arr.size());
        return engine::Random::Range(0, count);
    }

    template <class T>
    static int getRandomKeyInArrayList(const std::vector<T>& arr) {
        return getRandomKeyInArrayList(std::span<const T>(arr));
    }

    // The element at getRandomKeyInArrayList(arr): as text by default (numbers in general format,
    // floats and doubles as UnitFormat::ToCoin writes them), or converted to R when R is given.
    // An empty list is logged and gives R{}.
    template <class R = std::string, class T>
    static R getRandomValueInArrayList(std::span<const T> arr) {
        const int key = getRandomKeyInArrayList(arr);
        if (arr.empty()) {
            engine::Log::Warning("Utils.getRandomValueInArrayList: the list is empty");
            return R{};
        }
        return Convert<R>(arr[static_cast<size_t>(key)]);
    }

    template <class R = std::string, class T>
    static R getRandomValueInArrayList(const std::vector<T>& arr) {
        return getRandomValueInArrayList<R>(std::span<const T>(arr));
    }

private:
    template <class R, class T>
    static R Convert(const T& value) {
        if constexpr (std::is_same_v<R, std::string> && !std::is_convertible_v<const T&, std::string>) {
            static_assert(std::is_arithmetic_v<T>, "no text form for this element type");
            if constexpr (std::is_same_v<T, float>) {
                return UnitFormat::ToCoin(value);
            } else if constexpr (std::is_floating_point_v<T>) {
                return UnitFormat::ToCoin(static_cast<double>(value));
            } else {
                return std::to_string(value);
            }
        } else {
            static_assert(std::is_convertible_v<const T&, R>, "element type does not convert to R");
            return static_cast<R>(value);
        }
    }
};

}  // namespace Pim
