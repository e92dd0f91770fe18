/*
 * Runs the actions a template binds to a board element and resets the element's look whenever it
 * is enabled or disabled; derived types can reuse the shared fields and methods when they
 * register.
 */
#include "puzzle/TileElement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Quillon::Game::Common {

void TileElement::Spawn() {
    if (onSpawn) onSpawn();
}

void TileElement::Explode() {
    if (onExplode) onExplode();
}

void TileElement::OnEnable() { RestoreLook(); }

void TileElement::OnDisable() { RestoreLook(); }

// An element without an Image still gets its scale and rotation back.
void TileElement::RestoreLook() {
    if (auto* image = Owner().GetComponent<engine::Image>()) image->SetAlpha(1);
    engine::Transform& transform = Owner().GetTransform();
    transform.SetLocalScale(engine::Vec3::One());
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

void TileElement::Register() {
    AddElementMethods(engine::ComponentTypes::Register<TileElement>("Quillon.Game.Common.TileElement",
                                                                    ElementFields<TileElement>()));
}

}  // namespace Quillon::Game::Common
