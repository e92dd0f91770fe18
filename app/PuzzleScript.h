#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace app {

// The element standing in board cell (x, y) of the open puzzle view (row 0 on top); nullptr with
// the reason when there is none.
engine::SceneObject* PuzzleCell(int x, int y, std::string& why);
// The open puzzle view's board: {"width", "height", "level", "score", "cells"} with one entry per
// cell in row-major order, the element's kind or null; nothing while no puzzle view is open.
std::optional<engine::Json> DescribeBoard();

}  // namespace app
