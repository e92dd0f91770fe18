/*
 * Lays the input down as a settings asset and loads it by name. A refusal must carry an error
 * text; accepted settings must survive a round trip and answer score lookups.
 */
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzTargets.h"

#include "puzzle/GameConfig.h"
#include "state/BoosterType.h"

namespace fuzz {

int GameSettingsEntry(const uint8_t* data, size_t size) {
    using Quillon::Game::Common::GameConfig;
    ResetModule();
    PutAsset("fuzz_configuration.json", Text(data, size));
    const auto settings = GameConfig::Load("fuzz_configuration");
    if (!settings) {
        Require(!settings.error.empty(), "refused settings say why");
        return 0;
    }
    RequireRoundTrip(*settings.value, "the settings");
    // Every score lookup answers, with or without an element.
    (void)settings.value->GetScore(nullptr);
    // The scores are dropped on purpose: what counts is that each booster value can be looked up
    // without a crash.
    for (const auto& booster : BOOSTER_TYPES) (void)settings.value->BoosterScoreOf(booster.value);
    return 0;
}

}  // namespace fuzz

#ifdef PIM_FUZZ_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::GameSettingsEntry(data, size);
}
#endif
