/*
 * Reads JSON numbers as float or double, words the range for integer errors, and writes floats as
 * JSON numbers without the digits a plain widening to double would add.
 */
#include "engine/template/Codec.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace detail {

std::string IntegerRange(std::intmax_t min, std::uintmax_t max) {
    return "from " + std::to_string(min) + " to " + std::to_string(max);
}

std::optional<double> DecodeNumber(const Json& json, ReadContext& ctx) {
    if (json.is_number()) return json.get<double>();
    ctx.Error(Expected("a number", json));
    return std::nullopt;
}

Json FloatJson(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
    if (ec != std::errc{}) return static_cast<double>(value);
    *end = '\0';
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    // Whole numbers are written as integers: [720, 1280] rather than [720.0, 1280.0].
    if (text.find_first_of(".eE") == std::string_view::npos && std::abs(value) < 1e15f)
        return static_cast<std::int64_t>(value);
    // strtod needs the terminator written above. The float 0.1f becomes "0.1" and so the double
    // 0.1, where a cast would give 0.10000000149011612.
    return std::strtod(buffer, nullptr);
}

}  // namespace detail

std::optional<float> Codec<float>::Decode(const Json& json, ReadContext& ctx) {
    const auto value = detail::DecodeNumber(json, ctx);
    if (!value) return std::nullopt;
    // Compared as a double before the cast, because converting a double beyond the range of a
    // float is undefined: 1e39 is refused here.
    if (std::abs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        ctx.Error(Expected("a number within the range of a float", json));
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

}  // namespace engine
