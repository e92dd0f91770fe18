/*
 * Switches a reel between its strip seen through the clipping window and its award cell alone with
 * the window off. ReplyShow undoes OnlyShowResult by turning the window and all cells on again.
 */
#include "minigames/slot/PimSlotReel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/CurveCodec.h"
#include "engine/template/TemplateFields.h"

namespace Pim {

void PimSlotReel::Register() {
    engine::FieldSet<PimSlotReel> fields;
    AddStripFields(fields).Add("mask", &PimSlotReel::mask).Add("maskImage", &PimSlotReel::maskImage);
    engine::ComponentTypes::Register<PimSlotReel>("PimSlotReel", fields);
}

void PimSlotReel::Recover() {
    for (const auto& cell : machineItemList)
        if (cell) cell->RecoverState();
}

// Looked up on each call, so a mask set later takes over from the parent's.
engine::RectMask2D* PimSlotReel::Mask() const {
    if (mask) return mask.Get();
    engine::SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<engine::RectMask2D>() : nullptr;
}

void PimSlotReel::EnableMask(bool enable) {
    engine::RectMask2D* window = Mask();
    if (window) window->SetEnabled(enable);
    if (maskImage) maskImage->SetEnabled(enable);
    // Either the window or its picture is enough; the flag limits the warning to one per reel,
    // however often the mask is switched.
    if (!window && !maskImage && !warnedNoMask) {
        warnedNoMask = true;
        engine::Log::Warning("PimSlotReel: " + Owner().Name() + " has no clipping window to switch");
    }
}

void PimSlotReel::OnlyShowResult() {
    // Found before anything is switched, so a reel without an award cell keeps its window and its
    // cells as they were.
    PimSlotReelItem* award = GetAwardItem();
    if (!award) {
        engine::Log::Warning("PimSlotReel: " + Owner().Name() + " has no award cell to show alone");
        return;
    }
    EnableMask(false);
    for (const auto& cell : machineItemList)
        if (cell) cell->Owner().SetActive(cell.Get() == award);
}

void PimSlotReel::ReplyShow() {
    EnableMask(true);
    for (const auto& cell : machineItemList)
        if (cell) cell->Owner().SetActive(true);
}

}  // namespace Pim
