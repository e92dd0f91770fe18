#include "engine/template/FieldSet.h"

#include <cmath>

namespace engine::detail {
namespace {

std::string Number(double value) {
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    return DumpJson(Json(value));
}

}  // namespace

std::string RangeText(double min, double max) { return "from " + Number(min) + " to " + Number(max); }

}  // namespace engine::detail
