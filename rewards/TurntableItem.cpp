/*
 * Fills one wheel segment from a table entry, skipping whichever of the icon and label the
 * template lacks.
 */
#include "rewards/TurntableItem.h"

#include "engine/template/ComponentType.h"
#include "engine/template/SpriteAtlas.h"
#include "frame/util/UnitFormat.h"
#include "rewards/TurnPrize.h"

namespace Pim {

void TurntableItem::Register() {
    engine::ComponentTypes::Register<TurntableItem>("TurntableItem",
                                                    engine::FieldSet<TurntableItem>()
                                                        .Add("icon", &TurntableItem::icon)
                                                        .Add("lblCount", &TurntableItem::lblCount)
                                                        .Add("select", &TurntableItem::select));
}

void TurntableItem::InitItem(const TurnTabRewardData& data) {
    if (icon) {
        icon->SetSprite(engine::SpriteAtlas::LoadSprite(TurnPrize::IconSprite(data.Icon)));
        icon->SetNativeSize();
        // The scale comes on top of the native size, so a sprite 100 wide is shown 80 wide.
        icon->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    }
    if (!lblCount) return;
    // A turned label is drawn upright in the box around it, narrower than the label at some angles:
    // wrapped there, "200" would read "20" over "0".
    lblCount->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    // Both types are tested here instead of through KindOf, which would turn an unknown type into
    // coins; such an entry keeps the label's existing text.
    if (data.Type == TurnPrize::CASH) lblCount->SetText(UnitFormat::ToCash(data.Reward, true));
    else if (data.Type == TurnPrize::COIN) lblCount->SetText(UnitFormat::ToCoin(data.Reward, ""));
}

}  // namespace Pim
