/*
 * Flies reward icons to a target and plays short reward effects, running the caller's callback
 * when they end. FlyCurrency launches a group on the effect layer: its icons share one Flight,
 * each ends in Land, and the last landing runs the callback. Landed icons are hidden and kept by
 * template path for TakeIcon to reuse. The single-icon flight and the effects go through Spawn
 * instead and destroy their object afterwards. Where a template is missing or cannot be made, the
 * callback runs at once, so the reward does not depend on the visuals.
 */
#include "common/FlyItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenConversions.h"
#include "frame/sound/SoundManager.h"
#include "frame/views/UIManager.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Pim {
namespace {

constexpr float BURST_SECONDS = 0.2f;
constexpr float DROP_SECONDS = 0.15f;
// Added per icon, so that a group lands one after another: the drop takes 0.15 s for icon 0 and
// 0.35 s for icon 4.
constexpr float DROP_STEP_SECONDS = 0.05f;
constexpr float DROP_DISTANCE = 55;
constexpr float COLLECT_SECONDS = 0.35f;
constexpr float PULSE_SECONDS = 0.05f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float CELL_SECONDS = 0.5f;
constexpr double RANDOM_EFFECT_SECONDS = 1.0;

// A Ref and not a bare pointer, so Instance can tell when the service has been destroyed.
engine::Ref<FlyItem>& Claimed() {
    static engine::Ref<FlyItem> instance;
    return instance;
}

// A value outside the enum's table has no name and is logged as its number, such as "7".
std::string TypeText(CurrencyType type) {
    const auto name = engine::EnumName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int>(type));
}

// Not the same table as IconTemplate: Ticket uses another template here, and the star kinds have
// none, so for them Spawn reports the error and runs the callback at once.
std::string_view CellTemplate(CurrencyType type) {
    switch (type) {
        case CurrencyType::Cash: return "Prefabs/Common/cash";
        case CurrencyType::Coin: return "Prefabs/Common/coin";
        case CurrencyType::Ticket: return "Prefabs/Common/star";
        case CurrencyType::ScratchCard: return "Prefabs/Common/card";
        default: return "";
    }
}

void Run(const FlyItem::Callback& callback) {
    if (callback) callback();
}

}  // namespace

// One flight's own state, shared by its icons' sequences and its pulses.
struct FlyItem::Flight {
    // In the layer's local space and fixed at launch; the icons do not follow an end object that
    // moves.
    engine::Vec3 target;
    // Used only for the pulse and the sound, so the flight still completes if the end object is
    // destroyed.
    engine::Ref<engine::SceneObject> node;
    int randomRange = 0;
    std::string sound;
    Callback callback;
    int count = 0;
    // Landings so far, counting icons that could not be made; the flight is over when it equals
    // count.
    int finsh = 0;
    // True while the end object pulses, so that landings close together do not stack scale tweens
    // on it.
    bool isScale = false;
    // The icons' template (a text of IconTemplate's own), under which landed icons wait to be used again.
    std::string_view iconPath;
};

// Null before the first Awake and after the service is destroyed, so callers must check it.
FlyItem* FlyItem::Instance() {
    const engine::Ref<FlyItem>& instance = Claimed();
    return instance.Ended() ? nullptr : instance.Get();
}

void FlyItem::Register() { engine::ComponentTypes::Register<FlyItem>("FlyItem"); }

// The component that woke last is the one Instance returns.
void FlyItem::Awake() { Claimed() = this; }

std::string_view FlyItem::IconTemplate(CurrencyType type) {
    switch (type) {
        case CurrencyType::Cash: return "Prefabs/Common/cash";
        case CurrencyType::Coin: return "Prefabs/Common/coin";
        case CurrencyType::Ticket: return "Prefabs/Common/ticket";
        case CurrencyType::ScratchCard: return "Prefabs/Common/card";
        case CurrencyType::Star1:
        case CurrencyType::Star2:
        case CurrencyType::Star3: return "Prefabs/Common/Star";
    }
    // Reached only by a value outside the enum; FlyCurrency takes the empty path as an unknown
    // type.
    return "";
}

std::string_view FlyItem::LandingSound(CurrencyType type) {
    switch (type) {
        case CurrencyType::Cash:
        case CurrencyType::Coin: return "Audio/Sound/add";
        case CurrencyType::Ticket: return "Audio/Sound/get_coin";
        case CurrencyType::ScratchCard: return "Audio/Sound/jump_2";
        case CurrencyType::Star1: return "Audio/Sound/chain3";
        case CurrencyType::Star2: return "Audio/Sound/chain4";
        case CurrencyType::Star3: return "Audio/Sound/chain5";
    }
    return "";
}

// Goes from world to screen to root's local plane, so object and root may sit in different
// branches or scales of the scene. A null object or a failed conversion gives root's origin; z is
// always 0.
engine::Vec3 FlyItem::PointIn(const engine::SceneObject* object, const engine::SceneObject& root) {
    if (!object) return {};
    const engine::Camera* camera = UIManager::Instance().UICamera.Get();
    const engine::Vec2 screen = engine::WorldToScreenPoint(camera, object->GetTransform().Position());
    engine::Vec2 local;
    if (!engine::ScreenPointToLocalPointInRectangle(root.GetTransform(), screen, camera, local)) return {};
    return {local.x, local.y, 0};
}

// Falls back to the service's own object, so there is always a parent for the icons.
engine::SceneObject& FlyItem::Layer() const {
    if (engine::Canvas* layer = UIManager::Instance().GetLayer(LayerType::ViewEffect)) return layer->Owner();
    return Owner();
}

// Every early return runs the callback first, because it is what gives the reward: a caller can
// count on it even when no icon can be shown.
void FlyItem::FlyCurrency(CurrencyType type, const engine::SceneObject* start, engine::SceneObject* end,
                          Callback callback, int count, int randomRange) {
    const std::string_view path = IconTemplate(type);
    if (path.empty()) {
        engine::Log::Error("FlyItem.FlyCurrency: unknown currency type " + TypeText(type) +
                           "; the reward is given without icons");
        Run(callback);
        return;
    }
    if (count < 1) {
        engine::Log::Warning("FlyItem.FlyCurrency: " + std::to_string(count) + " icons of " + TypeText(type) +
                             "; the reward is given without icons");
        Run(callback);
        return;
    }
    const engine::TemplatePtr icon = engine::Templates::Load(path);
    if (!icon) {
        engine::Log::Error("FlyItem.FlyCurrency: no icon template " + std::string(path) +
                           "; the reward is given without icons");
        Run(callback);
        return;
    }
    engine::SceneObject& layer = Layer();
    // Start and target are both taken in the layer's space, since the icons become its children
    // and move by local position.
    const engine::Vec3 from = PointIn(start, layer);
    auto flight = std::make_shared<Flight>();
    flight->target = PointIn(end, layer);
    flight->node = end;
    // A negative half-width spans the same square.
    flight->randomRange = std::abs(randomRange);
    flight->sound = std::string(LandingSound(type));
    flight->callback = std::move(callback);
    // Must be set before the loop: an icon that cannot be made lands inside it, and Land compares
    // against this number.
    flight->count = count;
    flight->iconPath = path;
    const auto range = static_cast<float>(flight->randomRange);
    for (int idx = 0; idx < count; ++idx) {
        engine::SceneObject* object = TakeIcon(icon, layer);
        if (!object) {
            // An icon that could not be made counts as landed, so the flight still completes.
            Land(flight, nullptr);
            continue;
        }
        // Also resets reused icons, which still have the position where they last landed.
        object->GetTransform().SetLocalPosition(from);
        object->GetTransform().SetLocalScale(engine::Vec3::One());
        // With from.x at 100 and a range of 50, the icon bursts to an x between 50 and 150.
        const float x = engine::Random::Range(from.x - range, from.x + range);
        const float y = engine::Random::Range(from.y - range, from.y + range);
        const engine::Vec3 burst{x, y, from.z};
        // The icon can be destroyed before its sequence ends, so the callback holds a Ref and Land
        // accepts null.
        const engine::Ref<engine::SceneObject> landing = object;
        // Burst, drop and collection take 0.2 + 0.15 + 0.05 * idx + 0.35 s: icon 0 lands after 0.7
        // s, icon 9 after 1.15 s.
        engine::Tween::Sequence()
            .Append(engine::Tween::LocalMove(object, burst, BURST_SECONDS).SetEase(engine::Ease::OutCirc))
            .Append(engine::Tween::LocalMoveY(object, burst.y - DROP_DISTANCE,
                                              DROP_SECONDS + DROP_STEP_SECONDS * static_cast<float>(idx)))
            .Append(engine::Tween::LocalMove(object, flight->target, COLLECT_SECONDS)
                        .SetEase(engine::Ease::Linear))
            .AppendCallback([flight, landing] { Land(flight, landing.Get()); })
            .SetTarget(object);
    }
}

// Called once for each icon, made or not. Pulse, return to the pool and counting are independent,
// so losing the end object or the icon does not hold up the callback.
void FlyItem::Land(const std::shared_ptr<Flight>& flight, engine::SceneObject* icon) {
    engine::SceneObject* node = flight->node.Get();
    if (node && !node->IsEnding() && !flight->isScale) {
        flight->isScale = true;
        engine::Tween::Sequence()
            .Append(engine::Tween::Scale(node, engine::Vec3{PULSE_SCALE, PULSE_SCALE, 1}, PULSE_SECONDS))
            .Append(engine::Tween::Scale(node, engine::Vec3::One(), PULSE_SECONDS))
            .AppendCallback([flight] {
                // The sound comes at the end of the 0.1 s pulse and once per pulse: an icon
                // landing 0.05 s after the one that began it adds neither. An end object that is
                // gone makes no sound.
                if (!flight->node.Ended()) SoundManager::Instance().PlaySound(flight->sound);
                flight->isScale = false;
            })
            .SetTarget(node);
    }
    if (icon) {
        // Kept hidden for the next flight of its kind, or removed when the service is gone.
        if (FlyItem* self = Instance()) {
            // Hidden but left under its layer, where TakeIcon expects to find it.
            icon->SetActive(false);
            auto idle = self->idleIcons.find(flight->iconPath);
            if (idle == self->idleIcons.end())
                idle = self->idleIcons.try_emplace(std::string(flight->iconPath)).first;
            idle->second.emplace_back(icon);
        } else {
            engine::SceneObject::Destroy(icon);
        }
    }
    // Testing for equality lets only the landing that completes the count go on to the callback.
    if (++flight->finsh != flight->count) return;
    // Taken out first, so it runs once even if it starts another flight of this one's icons.
    Callback callback = std::exchange(flight->callback, nullptr);
    Run(callback);
}

// Takes the icon put away last, or makes a new one; null if that fails. Land files icons under the
// flight's iconPath and this looks them up by the template's Path, so the two must be the same
// text for reuse to work.
engine::SceneObject* FlyItem::TakeIcon(const engine::TemplatePtr& icon, engine::SceneObject& layer) {
    auto& idle = idleIcons[icon->Path()];
    while (!idle.empty()) {
        engine::Ref<engine::SceneObject> reused = idle.back();
        idle.pop_back();
        // Entries that are destroyed, ending or under another layer are dropped from the pool for
        // good, and the search goes on.
        if (!reused || reused->IsEnding() || reused->Parent() != &layer) continue;
        reused->SetActive(true);
        // A reused icon kept its old place among the siblings; this moves it to the end.
        reused->SetAsLastSibling();
        return reused.Get();
    }
    return icon->Instantiate(&layer);
}

// Returns null only after running the callback itself, so a caller must then simply return. The
// callback comes by reference and is not consumed, which lets the caller move it on when an object
// is returned.
engine::SceneObject* FlyItem::Spawn(std::string_view path, engine::SceneObject* parent,
                                    const engine::SceneObject* at, engine::Vec3 scale,
                                    const Callback& callback) {
    if (path.empty()) {
        engine::Log::Error("FlyItem: no template for this reward; its callback runs at once");
        Run(callback);
        return nullptr;
    }
    if (!parent || parent->IsEnding()) {
        engine::Log::Warning("FlyItem: " + std::string(path) +
                             " has no parent; it plays on the effect layer");
        // Replaces the local parent, so the position below is computed in the space the object
        // really ends up in.
        parent = &Layer();
    }
    engine::SceneObject* object = engine::Templates::Instantiate(path, parent);
    if (!object) {
        engine::Log::Error("FlyItem: cannot make " + std::string(path) + "; its callback runs at once");
        Run(callback);
        return nullptr;
    }
    object->GetTransform().SetLocalPosition(PointIn(at, *parent));
    object->GetTransform().SetLocalScale(scale);
    return object;
}

void FlyItem::FlyCellReward(CurrencyType type, engine::SceneObject* parent, const engine::SceneObject* start,
                            const engine::SceneObject* end, Callback callback) {
    engine::SceneObject* icon = Spawn(CellTemplate(type), parent, start, engine::Vec3::One(), callback);
    if (!icon) return;
    // Asks the icon for its parent, because Spawn may have put it on the effect layer instead of
    // the one passed in.
    const engine::Vec3 to = PointIn(end, *icon->Parent());
    const engine::Ref<engine::SceneObject> flying = icon;
    engine::Tween::Sequence()
        .Append(engine::Tween::LocalMove(icon, to, CELL_SECONDS))
        .AppendCallback([flying, callback = std::move(callback)] {
            // Checked because the icon may already be gone; the callback runs either way.
            if (flying) engine::SceneObject::Destroy(flying.Get());
            Run(callback);
        })
        .SetTarget(icon);
}

void FlyItem::PlayBoom(engine::SceneObject* parent, const engine::SceneObject* end, engine::Vec3 scale,
                       Callback callback) {
    PlayState("Prefabs/Common/boom", "boom", parent, end, scale, std::move(callback));
}

void FlyItem::PlayStar(engine::SceneObject* parent, const engine::SceneObject* end, engine::Vec3 scale,
                       Callback callback) {
    PlayState("Prefabs/Common/startEffect", "star", parent, end, scale, std::move(callback));
}

void FlyItem::PlayRandomEffect(engine::SceneObject* parent, const engine::SceneObject* end,
                               engine::Vec3 scale, Callback callback) {
    engine::SceneObject* effect = Spawn("Prefabs/Common/random", parent, end, scale, callback);
    // RANDOM_EFFECT_SECONDS sets the end of this effect; no animator state is consulted.
    if (effect) StartRoutine(RemoveLater(effect, RANDOM_EFFECT_SECONDS, std::move(callback)));
}

// A missing animator or state is only a warning: WaitForState then finds a length of 0, removes
// the effect and still runs the callback.
void FlyItem::PlayState(std::string_view path, std::string_view state, engine::SceneObject* parent,
                        const engine::SceneObject* end, engine::Vec3 scale, Callback callback) {
    engine::SceneObject* effect = Spawn(path, parent, end, scale, callback);
    if (!effect) return;
    if (auto* animator = effect->GetComponent<engine::Animator>(); animator && animator->HasState(state)) {
        animator->Play(state);
    } else {
        engine::Log::Warning("FlyItem: " + std::string(path) + " has no animator state \"" +
                             std::string(state) + "\"; it ends at once");
    }
    StartRoutine(WaitForState(effect, std::string(state), std::move(callback)));
}

engine::Routine FlyItem::WaitForState(engine::Ref<engine::SceneObject> effect, std::string state,
                                      Callback callback) {
    // Play was called in this same frame, so the state is not read until the frame's end, with one
    // more frame allowed if the animator has not entered it yet.
    co_await engine::EndOfFrame{};
    // Looked up afresh after each wait, since the effect and its animator can be destroyed in
    // between.
    auto animatorOf = [&effect]() -> engine::Animator* {
        return effect ? effect->GetComponent<engine::Animator>() : nullptr;
    };
    if (engine::Animator* animator = animatorOf(); animator && !animator->IsInState(state))
        co_await engine::NextFrame{};
    const engine::Animator* animator = animatorOf();
    // The length is read only in the wanted state; in any other it counts as 0, so the wait is
    // skipped and not timed by the wrong animation.
    const double length = animator && animator->IsInState(state) ? animator->CurrentStateLength() : 0.0;
    if (length > 0) co_await engine::WaitSeconds{length};
    if (effect) engine::SceneObject::Destroy(effect.Get());
    Run(callback);
}

// effect arrives as a Ref, so an object destroyed early is skipped and the callback still runs
// after the full wait.
engine::Routine FlyItem::RemoveLater(engine::Ref<engine::SceneObject> effect, double seconds,
                                     Callback callback) {
    co_await engine::WaitSeconds{seconds};
    if (effect) engine::SceneObject::Destroy(effect.Get());
    Run(callback);
}

}  // namespace Pim
