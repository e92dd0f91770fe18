/*
 * Plays the flight of one score text as a single tween sequence and then gives the text back.
 * StartNewFlyProAnimation queues all the steps at once; the last is a callback that returns the
 * object to its pool, or destroys it when it has none, and then tells the caller. OnEnable makes a
 * reused text opaque again.
 */
#include "puzzle/ScoreAwardText.h"

#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "puzzle/ElementObjectPool.h"

namespace {

constexpr float RISE = 10;
constexpr float RISE_SECONDS = 0.3f;
// An absolute local height, unlike RISE: a text starting at y 40 rises to 50, then moves to 10.
constexpr float SETTLE_HEIGHT = 10;
constexpr float SETTLE_SECONDS = 0.1f;
constexpr float POP_SCALE = 1.3f;
constexpr float POP_SECONDS = 0.1f;

}  // namespace

void ScoreAwardText::Register() {
    engine::ComponentTypes::Register<ScoreAwardText>("ScoreAwardText",
                                                     engine::FieldSet<ScoreAwardText>()
                                                         .Add("rect", &ScoreAwardText::rect)
                                                         .Add("text", &ScoreAwardText::text)
                                                         .Add("pooledObject", &ScoreAwardText::pooledObject));
}

void ScoreAwardText::OnEnable() {
    if (text) text->SetAlpha(1);
}

void ScoreAwardText::StartNewFlyProAnimation(engine::Vec3 endPos, float flyDuration, float /*scaleDuration*/,
                                             std::function<void()> callBack) {
    engine::SceneObject* self = &Owner();
    const float y = GetTransform().LocalPosition().y;
    engine::Ref<ScoreAwardText> alive(this);
    // Bound to the text: a text destroyed in flight (its view closed) never calls back.
    engine::Tween::Sequence()
        .SetTarget(self)
        .Append(engine::Tween::LocalMoveY(self, y + RISE, RISE_SECONDS))
        .Append(engine::Tween::LocalMoveY(self, SETTLE_HEIGHT, SETTLE_SECONDS))
        .Append(engine::Tween::Move(self, endPos, flyDuration))
        .Append(engine::Tween::Scale(self, POP_SCALE, POP_SECONDS))
        .Append(engine::Tween::Scale(self, 0.0f, POP_SECONDS))
        .AppendCallback([alive, callBack = std::move(callBack)] {
            if (alive) {
                // The pool marks its copies after they are made, so the marker is found late.
                if (!alive->pooledObject)
                    alive->pooledObject = alive->Owner().GetComponent<Quillon::Core::PooledObject>();
                // A text made without a pool has no marker, so it is destroyed instead of staying
                // in the scene shrunk to nothing.
                if (alive->pooledObject && alive->pooledObject->pool)
                    alive->pooledObject->pool->ReturnObject(&alive->Owner());
                else engine::SceneObject::Destroy(&alive->Owner());
            }
            // Runs after the text has been given back, so the callback must not count on the text
            // still being there.
            if (callBack) callBack();
        });
}
