#pragma once

#include "engine/template/EnumCodec.h"

#include <array>
#include <span>

namespace Pim {

// The kinds of reward icon that fly; each selects an icon template and a landing sound.
enum class CurrencyType { Cash = 0, Coin = 1, Ticket = 2, ScratchCard = 3, Star1 = 4, Star2 = 5, Star3 = 6 };

inline constexpr std::array<engine::EnumMember<CurrencyType>, 7> CURRENCY_TYPES{
    {{"Cash", CurrencyType::Cash},
     {"Coin", CurrencyType::Coin},
     {"Ticket", CurrencyType::Ticket},
     {"ScratchCard", CurrencyType::ScratchCard},
     {"Star1", CurrencyType::Star1},
     {"Star2", CurrencyType::Star2},
     {"Star3", CurrencyType::Star3}}};
constexpr std::span<const engine::EnumMember<CurrencyType>> EnumMembers(CurrencyType) {
    return CURRENCY_TYPES;
}

}  // namespace Pim
