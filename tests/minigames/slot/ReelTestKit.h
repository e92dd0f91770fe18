#pragma once

#include "engine/core/Json.h"
#include "engine/template/Templates.h"

namespace slot_test {

// A reel cell template as the view's: its icon, its seven (a 0.8 s "change") and its amount label
// wired to a PimSlotReelItem; nullptr when it does not compile.
inline engine::TemplatePtr TestCellTemplate() {
    const auto document = engine::ParseJson(R"({
      "name": "Cell",
      "components": [{"type": "RectTransform", "sizeDelta": [117, 94]},
                     {"type": "PimSlotReelItem", "icon": "Icon", "seven": "Seven", "lblAmount": "Amount"}],
      "children": [
        {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Seven", "active": false, "components": [{"type": "RectTransform"},
          {"type": "SkeletonAnimation", "data": {"clips": [{"name": "change", "length": 0.8}]}}]},
        {"name": "Amount", "active": false, "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    return document ? engine::Templates::Compile("Prefabs/Slot/TestCell", *document) : nullptr;
}

}  // namespace slot_test
