/*
 * Maps layer names to numbers and back by scanning one table, so both directions agree.
 */
#include "engine/core/RenderLayers.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 5> NAMES{{
    {"Default", RenderLayers::DEFAULT},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"UI", RenderLayers::UI},
    {"UIModel", RenderLayers::UI_MODEL},
}};

}  // namespace

int RenderLayers::NameToLayer(std::string_view name) {
    for (const auto& [layerName, layer] : NAMES)
        if (layerName == name) return layer;
    // Matching is exact and case-sensitive: "ui" gives -1, which RenderLayers::Bit turns into an
    // empty mask instead of an invalid shift.
    return -1;
}

std::string RenderLayers::LayerToName(int layer) {
    for (const auto& [layerName, number] : NAMES)
        if (number == layer) return std::string(layerName);
    return "";
}

}  // namespace engine
