/*
 * Words numbers and ranges for messages: whole values below 1e15 in magnitude print without a
 * fraction, others as JSON text.
 */
#include "engine/template/FieldSet.h"

#include <cmath>

namespace engine::detail {

std::string NumberText(double value) {
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    return DumpJson(Json(value));
}

std::string RangeText(double min, double max) { return "from " + NumberText(min) + " to " + NumberText(max); }

}  // namespace engine::detail
