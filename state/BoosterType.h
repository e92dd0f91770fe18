/*
 * Maps booster names to BoosterType values in a compile-time table, exposed through an overload
 * chosen by the enum's type.
 */
#pragma once

#include "engine/template/EnumCodec.h"

#include <span>

// The puzzle's boosters; play uses Dynamite (the bomb) and ResetItem (the change-all).
enum class BoosterType { HorizontalBomb = 0, VerticalBomb = 1, Dynamite = 2, ColorBomb = 3, ResetItem = 4 };

// A new enumerator needs its own row here to be listed by EnumMembers.
constexpr engine::EnumMember<BoosterType> BOOSTER_TYPES[] = {{"HorizontalBomb", BoosterType::HorizontalBomb},
                                                             {"VerticalBomb", BoosterType::VerticalBomb},
                                                             {"Dynamite", BoosterType::Dynamite},
                                                             {"ColorBomb", BoosterType::ColorBomb},
                                                             {"ResetItem", BoosterType::ResetItem}};
// The argument only selects the overload; its value is unused.
constexpr std::span<const engine::EnumMember<BoosterType>> EnumMembers(BoosterType) { return BOOSTER_TYPES; }
