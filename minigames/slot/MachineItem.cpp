/*
 * Lays out one cell of a scrolling machine: it keeps the data it is given, then hands the sprite
 * to the image found by Picture.
 */
#include "minigames/slot/MachineItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"

#include <utility>

namespace Pim {

void MachineItem::Register() {
    engine::ComponentTypes::Register<MachineItem>(
        "MachineItem", engine::FieldSet<MachineItem>().Add("image", &MachineItem::image));
}

engine::Image* MachineItem::Picture() const {
    return image ? image.Get() : Owner().GetComponent<engine::Image>();
}

void MachineItem::Layout(std::any cellData, engine::SpriteRef sprite) {
    // Kept before the image check, so a cell without a picture still holds its data.
    data = std::move(cellData);
    engine::Image* picture = Picture();
    if (!picture) {
        engine::Log::Warning("MachineItem: " + Owner().Name() + " has no image to show its sprite");
        return;
    }
    // The sprite goes in first, because the native size is that of the sprite in place.
    picture->SetSprite(std::move(sprite));
    picture->SetNativeSize();
}

}  // namespace Pim
