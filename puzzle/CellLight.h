#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/UiParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The flash of light where a block was cleared: an animation and a burst of particles.
class CellLight : public engine::Component {
public:
    // The state of the animator that the effect plays from its start.
    static constexpr const char* ANIMATION_STATE = "Play";

    engine::Ref<engine::Animator> animation;
    engine::Ref<engine::UiParticleSystem> boom;

    void PlayEffect();

    static void Register();
};
