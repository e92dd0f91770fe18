#pragma once

#include "engine/template/Codec.h"
#include "engine/tween/EaseCurve.h"

namespace engine {

// An easing curve, as points or as keys with their own tangents:
//     {"points": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "smooth": true}
//     {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}
// Smooth points (the default) give a curve through them that never overshoots them; "smooth": false
// draws straight lines between them. At least one point or key, with finite numbers, is required.
template <>
struct Codec<EaseCurve> {
    using Value = EaseCurve;
    static std::optional<EaseCurve> Decode(const Json& json, ReadContext& ctx);
};

}  // namespace engine
