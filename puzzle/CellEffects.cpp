/*
 * Registers the two effect components shown where a cell is cleared, and restarts the light. The
 * fragment particles need no play method, as the board plays them directly.
 */
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "puzzle/CellLight.h"
#include "puzzle/CellParticles.h"

void CellLight::Register() {
    engine::ComponentTypes::Register<CellLight>(
        "CellLight",
        engine::FieldSet<CellLight>().Add("animation", &CellLight::animation).Add("boom", &CellLight::boom))
        .Method("PlayEffect", &CellLight::PlayEffect);
}

void CellLight::PlayEffect() {
    if (animation) animation->Play(CellLight::ANIMATION_STATE);
    if (boom) {
        // Stopped and cleared first, so that a light used again shows no particles from its last
        // burst.
        boom->Stop();
        boom->Clear();
        boom->Play();
    }
}

void CellParticles::Register() {
    engine::ComponentTypes::Register<CellParticles>(
        "CellParticles",
        engine::FieldSet<CellParticles>().Add("fragmentParticles", &CellParticles::fragmentParticles));
}
