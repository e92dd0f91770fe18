#pragma once

#include "engine/template/EnumCodec.h"

#include <span>

// The puzzle's boosters; the bomb is Dynamite and the change-all is ResetItem.
enum class BoosterType { HorizontalBomb = 0, VerticalBomb = 1, Dynamite = 2, ColorBomb = 3, ResetItem = 4 };

inline constexpr engine::EnumMember<BoosterType> BOOSTER_TYPES[] = {
    {"HorizontalBomb", BoosterType::HorizontalBomb},
    {"VerticalBomb", BoosterType::VerticalBomb},
    {"Dynamite", BoosterType::Dynamite},
    {"ColorBomb", BoosterType::ColorBomb},
    {"ResetItem", BoosterType::ResetItem},
};
constexpr std::span<const engine::EnumMember<BoosterType>> EnumMembers(BoosterType) { return BOOSTER_TYPES; }
