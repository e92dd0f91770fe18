#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <any>

namespace Pim {

// A cell of a ScrollMachine: its data, its place at the start of a spin and its own image.
class MachineItem : public engine::Component {
public:
    // The cell's picture; the Image on the same object when none is set.
    engine::Ref<engine::Image> image;
    engine::Vec3 startPos{};
    // Whatever the machine laid the cell out with; nothing here reads it.
    std::any data;

    // Keeps data and shows the sprite at its native size.
    void Layout(std::any cellData, engine::SpriteRef sprite);
    engine::Image* Picture() const;

    static void Register();
};

}  // namespace Pim
