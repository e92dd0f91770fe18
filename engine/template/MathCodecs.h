#pragma once

#include "engine/core/Math.h"
#include "engine/template/Codec.h"

namespace engine {

// [x, y]
template <>
struct Codec<Vec2> {
    using Value = Vec2;
    static std::optional<Vec2> Decode(const Json& json, ReadContext& ctx);
    static Json Encode(Vec2 value);
};

// [x, y, z]
template <>
struct Codec<Vec3> {
    using Value = Vec3;
    static std::optional<Vec3> Decode(const Json& json, ReadContext& ctx);
    static Json Encode(Vec3 value);
};

// [r, g, b, a] or [r, g, b] with channels 0..1, or a hex string "RRGGBBAA" or "RRGGBB" (a leading
// '#' allowed); written as [r, g, b, a].
template <>
struct Codec<Color> {
    using Value = Color;
    static std::optional<Color> Decode(const Json& json, ReadContext& ctx);
    static Json Encode(Color value);
};

}  // namespace engine
