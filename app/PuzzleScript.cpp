/*
 * Lets scripts read the open puzzle board and find the element in a cell. Both public functions
 * look the view up afresh through OpenPuzzle and keep nothing between calls, so a view opened or
 * replaced meanwhile is picked up. The cells are one flat row-major list, which PuzzleCell indexes
 * and DescribeBoard walks from start to end.
 */
#include "app/PuzzleScript.h"

#include "engine/core/SceneObject.h"
#include "engine/template/EnumCodec.h"
#include "frame/views/UIManager.h"
#include "puzzle/Block.h"
#include "puzzle/Booster.h"
#include "puzzle/ClickGamePlayView.h"

namespace app {
namespace {

// Null both when no view is found under the name and when the one found is of another type.
const ClickGamePlayView* OpenPuzzle() {
    auto* view = Pim::UIManager::Instance().GetView(ClickGamePlayView::VIEW_NAME);
    return view ? dynamic_cast<const ClickGamePlayView*>(view) : nullptr;
}

// Block is tested first, so an element with both components is reported by its block type. A type
// value without a name falls back to the component's own name.
engine::Json KindOf(const engine::SceneObject* element) {
    if (!element) return nullptr;
    if (const auto* block = element->GetComponent<Quillon::Game::Common::Block>())
        return std::string(engine::EnumName(block->type).value_or("Block"));
    if (const auto* booster = element->GetComponent<Quillon::Game::Common::Booster>())
        return std::string(engine::EnumName(booster->type).value_or("Booster"));
    return "Element";
}

}  // namespace

engine::SceneObject* PuzzleCell(int x, int y, std::string& why) {
    const ClickGamePlayView* view = OpenPuzzle();
    if (!view) {
        why = "no puzzle view is open";
        return nullptr;
    }
    const int width = view->levelConfig.width;
    const int height = view->levelConfig.height;
    // A list whose size does not match the configured board is refused as well, which keeps the
    // index below inside it.
    if (x < 0 || y < 0 || x >= width || y >= height ||
        view->tileEntities.size() != static_cast<size_t>(width) * height) {
        why = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is not a cell of the " +
              std::to_string(width) + " x " + std::to_string(height) + " board";
        return nullptr;
    }
    // On a board 7 cells wide, cell (2, 3) is index 2 + 3 * 7 = 23.
    const int index = x + y * width;
    engine::SceneObject* element = view->tileEntities[static_cast<size_t>(index)].Get();
    if (!element) why = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is empty";
    return element;
}

std::optional<engine::Json> DescribeBoard() {
    const ClickGamePlayView* view = OpenPuzzle();
    if (!view) return std::nullopt;
    engine::Json cells = engine::Json::array();
    for (const auto& cell : view->tileEntities) cells.push_back(KindOf(cell.Get()));
    return engine::Json{{"width", view->levelConfig.width},
                        {"height", view->levelConfig.height},
                        {"level", view->levelConfig.id},
                        {"score", view->rewards.gameState.score},
                        {"cells", std::move(cells)}};
}

}  // namespace app
