#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <any>
#include <functional>
#include <string>

namespace Pim {

// One symbol cell of a slot reel and the effects shown on it when a result is presented: the
// pulses, the seven's change animation, the amount label and its count-up. While the amount shows,
// at the foot of the cell, the icon stands smaller in the room above it. Reward types are the
// slot's reward kinds: 1 coin, 2 cash; other values show nothing new.
class PimSlotReelItem : public engine::Component {
public:
    static constexpr int COIN = 1;
    static constexpr int CASH = 2;
    // Seconds of a count-up.
    static constexpr float COUNT_TIME = 0.5f;
    // The icon's scale and rise while the amount shows.
    static constexpr float ICON_SCALE_UNDER_AMOUNT = 0.8f;
    static constexpr float ICON_RISE_UNDER_AMOUNT = 9;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SkeletonAnimation> seven;
    engine::Ref<engine::Text> lblAmount;
    // Local position at the start of the current spin.
    engine::Vec3 startPos{};
    // Whatever the reel laid the cell out with; nothing here reads it.
    std::any data;
    // Runs once when the seven's animation next completes, then is cleared.
    std::function<void()> doubleCallback;
    // The value last shown by a count-up.
    float reward = 0;
    // The running count-up, if any.
    engine::SequenceHandle sequence;

    // Keeps data and shows the icon with the sprite at its native size; the seven is hidden.
    void Layout(std::any cellData, engine::SpriteRef sprite);
    // Stops the count-up and shows the plain icon again, at its own size and place; reward goes back to 0.
    void RecoverState();

    // Keeps the callback for the seven's completion and starts its change after delay seconds.
    void PlayDouble(float delay, std::function<void()> callback);
    // After delay seconds the icon gives way to the seven, which plays "change" once.
    void DelayPlay(float delay);

    // The long pulse: up to 1.35 and 100 units high in 0.35 s, held 0.5 s, back in 0.1 s, then callback.
    void PlayScale(std::function<void()> callback);
    // The short pulse: to scale in 0.2 s, held 0.1 s, back to 1 in 0.2 s, then callback.
    void PlayScale(std::function<void()> callback, engine::Vec3 scale);

    // Shows the amount at once: cash as plain decimal text, coin with a leading "+".
    void ShowReward(int type, float amount);
    // Counts the label up from reward to amount in COUNT_TIME seconds, replacing a running count-up.
    void ScrollToReward(int type, float amount);

    // The amount as plain decimal text: at most 7 significant digits, no exponent, no trailing zeros.
    static std::string PlainAmount(float amount);

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen();
    // Shows the amount label, or hides it, and makes room for it.
    void ShowAmount(bool shown);
    void OnSevenComplete(const engine::SkeletonEvent& event);
    engine::Routine PlayAfter(float delay);

    engine::SkeletonListener sevenListener;
    engine::Ref<engine::SkeletonAnimation> listened;
    engine::RoutineHandle delayed;
    engine::SequenceHandle pulse;
    engine::SequenceHandle pulseMove;
};

}  // namespace Pim
