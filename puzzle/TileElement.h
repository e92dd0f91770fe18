#pragma once

#include "engine/core/Component.h"
#include "engine/template/TemplateFields.h"

namespace Quillon::Game::Common {

// The behaviour of every board element. Each time it is shown or hidden it comes back to its
// resting look (image alpha 1, scale 1, no rotation), so a pooled copy never keeps the fade,
// shrink or spin of its last use.
class TileElement : public engine::Component {
public:
    // Bound in the element's template.
    engine::TemplateAction onSpawn;
    engine::TemplateAction onExplode;

    virtual void Spawn();
    virtual void Explode();

    static void Register();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The template fields every element type shares, as seen from a derived type.
    template <class T>
    static engine::FieldSet<T> ElementFields() {
        return engine::FieldSet<T>().Add("onSpawn", &T::onSpawn).Add("onExplode", &T::onExplode);
    }
    // Adds the methods every element type shares to a registration.
    template <class T>
    static void AddElementMethods(engine::ComponentTypeBuilder<T> builder) {
        builder.Method("Spawn", &TileElement::Spawn).Method("Explode", &TileElement::Explode);
    }

private:
    void RestoreLook();
};

}  // namespace Quillon::Game::Common
