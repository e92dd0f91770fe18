/*
 * Connects plain functions to the toolkit's current scene, renderer and event system, and keeps no
 * state of its own. Pointer calls pass straight to the current event system, while ScreenRect and
 * DescribeComponents read a given object's components without changing them. A caller can take an
 * object's rectangle from here and press at its centre, since both work in screen points.
 */
#include "app/UiAccess.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenConversions.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

namespace app::ui_access {
namespace {

const engine::Canvas* FirstRootCanvas() {
    for (const auto& root : engine::Scene::Current().Roots())
        for (auto* canvas : root->GetComponentsInChildren<engine::Canvas>())
            if (canvas->IsRootCanvas()) return canvas;
    return nullptr;
}

}  // namespace

void SetScreenSize(int width, int height) { engine::Screen::SetSize(width, height); }

float ScaleFactor() {
    // Looked up on each call, so a scene swapped in between is followed; without a root canvas one
    // design unit counts as one pixel.
    const engine::Canvas* canvas = FirstRootCanvas();
    return canvas ? canvas->GetScaleFactor() : 1.0f;
}

void BuildDrawList(engine::DrawList& list) { engine::UiRenderer::Instance().Build(list); }

bool VisibleChanged() { return engine::UiRenderer::Instance().NeedsRebuild(); }

void PointerDown(engine::Vec2 screen, int button) {
    // With no current event system the press is dropped without a sign to the caller; moves and
    // releases behave the same.
    if (auto* events = engine::EventSystem::Current()) events->PointerDown(screen, button);
}

void PointerMove(engine::Vec2 screen) {
    if (auto* events = engine::EventSystem::Current()) events->PointerMove(screen);
}

void PointerUp(engine::Vec2 screen, int button) {
    if (auto* events = engine::EventSystem::Current()) events->PointerUp(screen, button);
}

std::optional<std::array<float, 4>> ScreenRect(const engine::SceneObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::Canvas* canvas = engine::Canvas::Of(object);
    if (!canvas) return std::nullopt;
    const engine::Camera* camera = canvas->RenderCamera();
    // The box starts inside out, so the first corner sets all four bounds. Taking minima and
    // maxima over the corners holds for rotated or mirrored objects too, whose corners come in
    // another order. Corners spanning (100, 200) to (180, 260) give {100, 200, 80, 60}.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const engine::Vec3& corner : rect->WorldCorners()) {
        const engine::Vec2 p = engine::WorldToScreenPoint(camera, corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return std::array<float, 4>{x0, y0, x1 - x0, y1 - y0};
}

std::vector<engine::SceneObject*> Raycast(engine::Vec2 screen) {
    std::vector<engine::SceneObject*> hits;
    // The handle of a hit can be empty, so such hits are left out; the others keep the event
    // system's order.
    for (const auto& result : engine::EventSystem::Raycast(screen))
        if (auto* object = result.object.Get()) hits.push_back(object);
    return hits;
}

void DescribeComponents(const engine::SceneObject& object, engine::Json& node) {
    if (const auto* text = object.GetComponent<engine::Text>()) node["text"] = text->GetText();
    if (const auto* image = object.GetComponent<engine::Image>()) {
        if (const auto& sprite = image->GetSprite()) node["sprite"] = sprite->name;
        if (image->GetType() == engine::Image::Type::Filled) node["fill"] = image->GetFillAmount();
    }
    if (const auto* toggle = object.GetComponent<engine::Toggle>()) node["on"] = toggle->GetIsOn();
    // A node takes taps through any click handler on it, the engine's buttons and the frame's
    // animated ones alike; it takes them now when one of them is active, enabled and willing.
    bool button = false;
    // One willing handler is enough: a disabled handler beside an active one still gives
    // interactable true.
    bool takesTaps = false;
    for (const auto& component : object.Components()) {
        const auto* handler = dynamic_cast<const engine::PointerClickHandler*>(component.get());
        if (!handler) continue;
        button = true;
        takesTaps = takesTaps ||
                    (component->IsActiveAndEnabled() && !component->IsDestroying() && handler->TakesClicks());
    }
    if (button) {
        node["button"] = true;
        node["interactable"] = takesTaps;
    } else if (const auto* selectable = object.GetComponent<engine::Selectable>()) {
        // Reached only without a click handler, so such a node gets interactable but no button
        // member.
        node["interactable"] = selectable->IsInteractable();
    }
}

}  // namespace app::ui_access
