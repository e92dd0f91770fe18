#pragma once

#include "engine/anim/UiParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The fragments a cleared block breaks into.
class CellParticles : public engine::Component {
public:
    engine::Ref<engine::UiParticleSystem> fragmentParticles;

    static void Register();
};
