#pragma once

#include "engine/template/EnumCodec.h"

#include <array>
#include <span>

namespace Pim {

// The five layer canvases of the interface, drawn in this order.
enum class LayerType { MainUI = 0, ViewLayer = 1, ViewEffect = 2, RequestLayer = 3, ToastLayer = 4 };

inline constexpr std::array<engine::EnumMember<LayerType>, 5> LAYER_TYPES{
    {{"MainUI", LayerType::MainUI},
     {"ViewLayer", LayerType::ViewLayer},
     {"ViewEffect", LayerType::ViewEffect},
     {"RequestLayer", LayerType::RequestLayer},
     {"ToastLayer", LayerType::ToastLayer}}};
constexpr std::span<const engine::EnumMember<LayerType>> EnumMembers(LayerType) { return LAYER_TYPES; }

// How a view appears and disappears.
enum class UIAnimationType { NONE = 0, ZOOM = 1 };

inline constexpr std::array<engine::EnumMember<UIAnimationType>, 2> UI_ANIMATION_TYPES{
    {{"NONE", UIAnimationType::NONE}, {"ZOOM", UIAnimationType::ZOOM}}};
constexpr std::span<const engine::EnumMember<UIAnimationType>> EnumMembers(UIAnimationType) {
    return UI_ANIMATION_TYPES;
}

}  // namespace Pim
