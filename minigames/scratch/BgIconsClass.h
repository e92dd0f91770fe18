#pragma once

#include "engine/template/TemplateFields.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace Pim {

// One card design: the card's background and the decoy icons of its empty cells.
struct BgIconsClass {
    engine::SpriteRef Bg;
    std::vector<engine::SpriteRef> BgIcon;

    static const engine::FieldSet<BgIconsClass>& Fields();
};

}  // namespace Pim
