/*
 * Binds the template names of a card design to its members, in a set built once.
 */
#include "minigames/scratch/BgIconsClass.h"

namespace Pim {

const engine::FieldSet<BgIconsClass>& BgIconsClass::Fields() {
    static const auto fields =
        engine::FieldSet<BgIconsClass>().Add("Bg", &BgIconsClass::Bg).Add("BgIcon", &BgIconsClass::BgIcon);
    return fields;
}

}  // namespace Pim
