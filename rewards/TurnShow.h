#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/TemplateFields.h"

namespace Pim {

// Two decorations that blink in turn: the first is shown on creation, and from the first
// activation on the two swap every `interval` seconds of game time.
class TurnShow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> targetOne;
    engine::Ref<engine::SceneObject> targetTow;
    float interval = 0.5f;

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Swap();

    float elapsed = 0;
};

}  // namespace Pim
