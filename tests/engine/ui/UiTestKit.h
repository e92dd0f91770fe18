#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenConversions.h"

#include <memory>
#include <string>

namespace ui_test {

using namespace engine;

// A root overlay canvas over the whole screen, with a raycaster.
inline Canvas* MakeRootCanvas(const std::string& name, int sortingOrder = 0) {
    auto* object = SceneObject::Create(name);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<GraphicRaycaster>();
    return canvas;
}

// A nested canvas stretched over its parent that draws at its own sorting order.
inline Canvas* MakeLayerCanvas(SceneObject* parent, const std::string& name, int sortingOrder) {
    auto* object = SceneObject::Create(name, parent);
    object->AddComponent<RectTransform>()->StretchToParent();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<GraphicRaycaster>();
    return canvas;
}

// A centred rectangle of a size at an anchored position.
inline RectTransform* MakeRect(SceneObject* parent, const std::string& name, Vec2 size, Vec2 at = {}) {
    auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

inline Image* MakeImage(SceneObject* parent, const std::string& name, Vec2 size, Vec2 at = {}) {
    return MakeRect(parent, name, size, at)->Owner().AddComponent<Image>();
}

inline SpriteRef MakeSprite(const std::string& texture, RectI region = {0, 0, 64, 64},
                            int textureSize = 256) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture;
    sprite->texture = texture;
    sprite->rect = region;
    sprite->textureWidth = textureSize;
    sprite->textureHeight = textureSize;
    return sprite;
}

// A rectangle's bounds on the screen (pixels, origin top left, y down).
inline RectF ScreenRect(const RectTransform& rect, const Camera* camera = nullptr) {
    Vec2 points[4];
    const auto corners = rect.WorldCorners();
    for (size_t i = 0; i < 4; ++i) points[i] = WorldToScreenPoint(camera, corners[i]);
    return RectF::Bounds(points, 4);
}

// The screen point of a point of a default 720 x 1280 overlay canvas at scale 1.
inline Vec2 ScreenOf(Vec2 canvasPoint) {
    return {static_cast<float>(Screen::Width()) * 0.5f + canvasPoint.x,
            static_cast<float>(Screen::Height()) * 0.5f - canvasPoint.y};
}

}  // namespace ui_test
