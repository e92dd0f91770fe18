#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"

#include <optional>
#include <vector>

namespace engine {
class SceneObject;
}

namespace app {

// What the runner needs of the interface toolkit, in one place: screen size, drawing, pointer
// input, and where objects stand on screen. Screen points are pixels, origin top left.
namespace ui_access {

void SetScreenSize(int width, int height);
// Design units per screen pixel are 1 / ScaleFactor().
float ScaleFactor();
void BuildDrawList(engine::DrawList& list);
// Whether anything visible changed since the last BuildDrawList.
bool VisibleChanged();

void PointerDown(engine::Vec2 screen, int button);
void PointerMove(engine::Vec2 screen);
void PointerUp(engine::Vec2 screen, int button);

// The screen rectangle (x, y, width, height) of an object, or nothing for an object without one.
std::optional<std::array<float, 4>> ScreenRect(const engine::SceneObject& object);
// The objects a tap at a screen point reaches, front first.
std::vector<engine::SceneObject*> Raycast(engine::Vec2 screen);
// Adds the dump's members of an object's components: text, sprite, fill, on, and for a node that
// takes taps button and interactable (whether it takes them now).
void DescribeComponents(const engine::SceneObject& object, engine::Json& node);

}  // namespace ui_access
}  // namespace app
