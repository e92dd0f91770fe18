/*
 * Presents one reel cell: its symbol, the seven that replaces it, the amount label and a pulse.
 * Layout shows the symbol; PlayDouble waits, swaps it for the seven's animation and runs the
 * callback when that completes. ShowReward writes an amount at once, while ScrollToReward counts
 * up to it from the amount last reached. RecoverState stops the count-up and the waiting change
 * before it brings the plain symbol back.
 */
#include "minigames/slot/PimSlotReelItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "frame/util/TimeUtils.h"
#include "frame/util/UnitFormat.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Pim {
namespace {

constexpr const char* CHANGE_CLIP = "change";
constexpr float LONG_PULSE_SCALE = 1.35f;
constexpr float LONG_PULSE_RISE = 100;
constexpr float LONG_PULSE_GROW = 0.35f;
constexpr float LONG_PULSE_HOLD = 0.5f;
constexpr float LONG_PULSE_BACK = 0.1f;
constexpr float SHORT_PULSE_GROW = 0.2f;
constexpr float SHORT_PULSE_HOLD = 0.1f;
constexpr float SHORT_PULSE_BACK = 0.2f;
// Cash counts in thousandths, so a count-up steps through amounts finer than the cents it shows.
constexpr float CASH_STEPS = 1000;

// Switches the whole object the component sits on, and accepts null so that optional parts can be
// passed unchecked.
void Show(engine::Component* component, bool shown) {
    if (component) component->Owner().SetActive(shown);
}

// The nearest int, halves to even; out of range or not a number is 0 or the nearest limit.
int RoundHalfEven(float value) {
    if (std::isnan(value)) return 0;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // Converting a double outside the int range is undefined in C++, so the limits are compared as
    // doubles before the cast.
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

}  // namespace

void PimSlotReelItem::Register() {
    engine::ComponentTypes::Register<PimSlotReelItem>("PimSlotReelItem",
                                                      engine::FieldSet<PimSlotReelItem>()
                                                          .Add("icon", &PimSlotReelItem::icon)
                                                          .Add("seven", &PimSlotReelItem::seven)
                                                          .Add("lblAmount", &PimSlotReelItem::lblAmount));
}

std::string PimSlotReelItem::PlainAmount(float amount) {
    if (!std::isfinite(amount)) {
        engine::Log::Warning("PimSlotReelItem: an amount that is not a number is shown as 0");
        return "0";
    }
    // Also catches negative zero, which would otherwise be written as "-0".
    if (amount == 0) return "0";
    // Seven significant digits, rounded once, then written out without an exponent.
    char scientific[32];
    // Gives one digit, a point, six digits and the exponent: 1234.5 becomes "1.234500e+03".
    // Skipping the point leaves the digits "1234500", trimmed to "12345", with the exponent 3.
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(amount));
    const std::string text = scientific;
    const bool negative = text.front() == '-';
    const size_t first = negative ? 1 : 0;
    std::string digits = text.substr(first, 1) + text.substr(first + 2, 6);
    const int exponent = std::atoi(text.c_str() + text.find('e') + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string plain;
    if (exponent < 0) {
        // 0.05 is "5.000000e-02": the exponent -2 puts one zero between the point and the digit 5.
        plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        // An exponent of 3 means four whole digits. "12345" is split into "1234.5", while 1000 has
        // only the digit "1" left after trimming and gets its three zeros back.
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) plain = digits + std::string(whole - digits.size(), '0');
        else plain = digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return negative ? "-" + plain : plain;
}

void PimSlotReelItem::Awake() { Listen(); }

void PimSlotReelItem::OnDestroy() {
    // The listener captures this cell, so it must not stay on a seven that outlives it.
    if (listened) listened->RemoveListener(sevenListener);
    listened = {};
    sequence.Kill();
}

void PimSlotReelItem::Listen() {
    // Awake and every DelayPlay come through here; the comparison keeps one seven from getting the
    // listener twice, and a seven set after Awake is still picked up before it plays.
    if (listened.Get() == seven.Get()) return;
    if (listened) listened->RemoveListener(sevenListener);
    listened = seven;
    if (!seven) return;
    sevenListener = seven->AddListener(
        engine::SkeletonEventType::Complete,
        [this](const engine::SkeletonEvent& event) { OnSevenComplete(event); }, this);
}

void PimSlotReelItem::OnSevenComplete(const engine::SkeletonEvent&) {
    // Cleared first: the callback may set the next one.
    auto callback = std::exchange(doubleCallback, nullptr);
    if (callback) callback();
}

void PimSlotReelItem::Layout(std::any cellData, engine::SpriteRef sprite) {
    data = std::move(cellData);
    if (icon) {
        Show(icon.Get(), true);
        icon->SetSprite(std::move(sprite));
        icon->SetNativeSize();
    } else {
        engine::Log::Warning("PimSlotReelItem: " + Owner().Name() + " has no icon to show its symbol");
    }
    Show(seven.Get(), false);
}

void PimSlotReelItem::RecoverState() {
    // Stopped first, since a running count-up would go on writing the label and reward after the
    // reset.
    sequence.Kill();
    sequence = {};
    // A seven change still waiting would show the seven on the reset cell; it and its callback go.
    StopRoutine(delayed);
    delayed = {};
    doubleCallback = nullptr;
    Show(icon.Get(), true);
    Show(seven.Get(), false);
    // Also puts the icon back to full scale and to its resting place.
    ShowAmount(false);
    // ScrollToReward counts from this value, so the next spin's amount starts at 0.
    reward = 0;
}

void PimSlotReelItem::ShowAmount(bool shown) {
    Show(lblAmount.Get(), shown);
    if (!icon) return;
    engine::Transform& placed = icon->Owner().GetTransform();
    const float scale = shown ? ICON_SCALE_UNDER_AMOUNT : 1;
    placed.SetLocalScale({scale, scale, 1});
    if (auto* rect = icon->Owner().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, shown ? ICON_RISE_UNDER_AMOUNT : 0});
}

void PimSlotReelItem::PlayDouble(float delay, std::function<void()> callback) {
    // A callback still waiting is replaced without being run, unlike in PlayScale.
    doubleCallback = std::move(callback);
    DelayPlay(delay);
}

void PimSlotReelItem::DelayPlay(float delay) {
    Listen();
    // Only the latest request counts: a change still waiting is dropped and the delay starts over.
    StopRoutine(delayed);
    delayed = StartRoutine(PlayAfter(delay));
}

engine::Routine PimSlotReelItem::PlayAfter(float delay) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    // Dropped before any callback runs: one that asks for another change would otherwise make
    // DelayPlay stop this routine from within itself.
    delayed = {};
    Show(icon.Get(), false);
    if (seven && seven->HasClip(CHANGE_CLIP)) {
        Show(seven.Get(), true);
        seven->SetAnimation(CHANGE_CLIP, false);
        co_return;
    }
    // Without the animation nothing would ever complete, and whoever waits on the seven would wait forever.
    engine::Log::Warning("PimSlotReelItem: " + Owner().Name() + " has no seven with a \"change\" clip");
    Show(seven.Get(), true);
    OnSevenComplete({engine::SkeletonEventType::Complete, CHANGE_CLIP, 1});
}

// Grows to 1.35 while rising to 100, holds, then returns: 0.35 + 0.5 + 0.1 = 0.95 seconds until
// the callback. Scale and height run as two sequences with the same steps, so a changed duration
// has to go into both; only the scale carries the callback.
void PimSlotReelItem::PlayScale(std::function<void()> callback) {
    // A pulse under way ends at once, its callback with it, so no caller waits for one that was replaced.
    pulse.Kill(true);
    pulseMove.Kill(true);
    engine::SceneObject* self = &Owner();
    pulse = engine::Tween::Sequence()
                .Append(engine::Tween::Scale(self, engine::Vec3{LONG_PULSE_SCALE, LONG_PULSE_SCALE, 1},
                                             LONG_PULSE_GROW))
                .AppendInterval(LONG_PULSE_HOLD)
                .Append(engine::Tween::Scale(self, engine::Vec3::One(), LONG_PULSE_BACK))
                .AppendCallback([callback = std::move(callback)] {
                    if (callback) callback();
                });
    pulse.SetTarget(self);
    pulseMove = engine::Tween::Sequence()
                    .Append(engine::Tween::LocalMoveY(self, LONG_PULSE_RISE, LONG_PULSE_GROW))
                    .AppendInterval(LONG_PULSE_HOLD)
                    .Append(engine::Tween::LocalMoveY(self, 0, LONG_PULSE_BACK));
    pulseMove.SetTarget(self);
}

void PimSlotReelItem::PlayScale(std::function<void()> callback, engine::Vec3 scale) {
    pulse.Kill(true);
    // This pulse does not move the cell, but a long one under way is still finished, which puts
    // the cell back at height 0.
    pulseMove.Kill(true);
    engine::SceneObject* self = &Owner();
    // Takes 0.2 + 0.1 + 0.2 = 0.5 seconds until the callback.
    pulse = engine::Tween::Sequence()
                .Append(engine::Tween::Scale(self, scale, SHORT_PULSE_GROW))
                .AppendInterval(SHORT_PULSE_HOLD)
                .Append(engine::Tween::Scale(self, engine::Vec3::One(), SHORT_PULSE_BACK))
                .AppendCallback([callback = std::move(callback)] {
                    if (callback) callback();
                });
    pulse.SetTarget(self);
}

// Writes only the label and leaves reward alone, so a later ScrollToReward counts from where the
// last count-up ended, not from the amount shown here.
void PimSlotReelItem::ShowReward(int type, float amount) {
    ShowAmount(true);
    if (!lblAmount) {
        engine::Log::Warning("PimSlotReelItem: " + Owner().Name() + " has no amount label");
        return;
    }
    // Coins get a plus sign and cash does not: 250 coins read "+250", 1.5 cash reads "1.5".
    if (type == CASH) lblAmount->SetText(PlainAmount(amount));
    else if (type == COIN) lblAmount->SetText("+" + PlainAmount(amount));
    else engine::Log::Warning("PimSlotReelItem: reward type " + std::to_string(type) + " shows no amount");
}

void PimSlotReelItem::ScrollToReward(int type, float amount) {
    sequence.Kill();
    sequence = {};
    ShowAmount(true);
    // The steps below test this reference before they touch the cell, in case it is gone by then.
    const engine::Ref<PimSlotReelItem> self(this);
    if (type == CASH) {
        // Counting starts at the amount already reached, so a doubled 1.5 runs from 1500 to 3000
        // rather than from 0.
        const int from = RoundHalfEven(reward * CASH_STEPS);
        const int to = RoundHalfEven(amount * CASH_STEPS);
        sequence = TimeUtils::IncreaseAnim(
            from, to,
            [self](int v) {
                if (!self) return;
                // Stored at every step, so a count-up cut short by another one carries on from the
                // amount on the label.
                self->reward = static_cast<float>(v) / CASH_STEPS;
                if (self->lblAmount) self->lblAmount->SetText(UnitFormat::ToCash(self->reward, true));
            },
            COUNT_TIME);
    } else if (type == COIN) {
        // Coins are counted as floats, without the thousandths used for cash.
        sequence = TimeUtils::IncreaseAnim(
            reward, amount,
            [self](float v) {
                if (!self) return;
                self->reward = v;
                if (self->lblAmount) self->lblAmount->SetText("+" + PlainAmount(v));
            },
            COUNT_TIME);
    } else {
        engine::Log::Warning("PimSlotReelItem: reward type " + std::to_string(type) + " counts no amount");
        // No count-up was started, so there is no sequence to bind to the cell's object.
        return;
    }
    sequence.SetTarget(&Owner());
}

}  // namespace Pim
