/*
 * Moves an icon to its target by recomputing its velocity on every update from the distance and
 * time left. Init stores the flight and starts a routine that clears isEnd when the item's turn
 * comes; until then Update does nothing. Once the time is used up, Arrive takes over and destroys
 * the item's object.
 */
#include "common/FlyEffectItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "frame/sound/SoundManager.h"

namespace Pim {
namespace {

constexpr double START_STEP_SECONDS = 0.05;
// Summed float steps can stop a hair short of secTime; this counts them as arrived and keeps the
// divisor in Update from getting close to zero.
constexpr float END_TOLERANCE = 0.0001f;
constexpr float PULSE_SECONDS = 0.05f;
constexpr float PULSE_SCALE = 1.2f;
constexpr const char* ARRIVAL_SOUND = "Audio/Sound/BingoStar";

}  // namespace

void FlyEffectItem::Register() {
    engine::ComponentTypes::Register<FlyEffectItem>("FlyEffectItem",
                                                    engine::FieldSet<FlyEffectItem>()
                                                        .Add("secTime", &FlyEffectItem::secTime)
                                                        .Add("etf", &FlyEffectItem::etf));
}

void FlyEffectItem::Init(engine::SceneObject* ep, engine::SceneObject* endPos1, float totalTime, int i) {
    startPoint = ep;
    etf = endPos1;
    if (endPos1) lastTarget = endPos1->GetTransform().LocalPosition();
    secTime = totalTime;
    dTime = 0;
    isEnd = true;
    // Item 3 waits 0.15 s; item 0 and negative places start without a wait.
    StartRoutine(StartAfter(START_STEP_SECONDS * (i > 0 ? i : 0)));
}

engine::Routine FlyEffectItem::StartAfter(double seconds) {
    if (seconds > 0) co_await engine::WaitSeconds{seconds};
    isEnd = false;
}

void FlyEffectItem::Update() {
    if (isEnd) return;
    const float step = engine::Time::FixedDeltaTime();
    dTime += step;
    if (dTime > secTime - END_TOLERANCE) dTime = secTime;
    if (dTime >= secTime) {
        Arrive();
        return;
    }
    // Both positions are local, so item and target must share a parent space. A target that is
    // gone leaves its last position in use.
    if (engine::SceneObject* target = etf.Get(); target && !target->IsEnding())
        lastTarget = target->GetTransform().LocalPosition();
    engine::Transform& own = GetTransform();
    const engine::Vec3 at = own.LocalPosition();
    const float left = secTime - dTime;
    // For a 1 s flight at 0.02 s a step, the first update covers 0.02/0.98 of the way; with 0.02 s
    // left the share is 1, which puts the item on the target.
    const engine::Vec3 velocity{(lastTarget.x - at.x) / left, (lastTarget.y - at.y) / left, 0};
    own.SetLocalPosition({at.x + velocity.x * step, at.y + velocity.y * step, at.z});
}

void FlyEffectItem::Arrive() {
    SoundManager::Instance().PlaySound(ARRIVAL_SOUND);
    engine::SceneObject* target = etf.Get();
    if (target && !target->IsEnding() && !isScale) {
        isScale = true;
        // The pulse belongs to the target and outlives this item, so its callback must check that
        // the item still exists.
        const engine::Ref<FlyEffectItem> self = this;
        engine::Tween::Sequence()
            .Append(engine::Tween::Scale(target, engine::Vec3{PULSE_SCALE, PULSE_SCALE, 1}, PULSE_SECONDS))
            .Append(engine::Tween::Scale(target, engine::Vec3::One(), PULSE_SECONDS))
            .AppendCallback([self] {
                if (self) self->isScale = false;
            })
            .SetTarget(target);
    }
    engine::SceneObject::Destroy(&Owner());
    isEnd = true;
}

}  // namespace Pim
