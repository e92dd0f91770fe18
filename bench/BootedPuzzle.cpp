/*
 * Prepares an asset folder with a chosen board as level 1, boots the module over it and drives the
 * puzzle view by cell. LevelText turns rows into the level file, PuzzleAssets places it, and
 * BootedPuzzle waits for the view, which Cell and TapCell then use. The assets must outlive the
 * booted puzzle, since their scratch folder holds the files it was booted over.
 */
#include "bench/BootedPuzzle.h"

#include "app/Options.h"
#include "app/UiAccess.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/ui/FontMetrics.h"
#include "frame/views/UIManager.h"

#include <fstream>

namespace pim_bench {
namespace {

namespace fs = std::filesystem;

// The entrance opens the puzzle view well within this much game time.
constexpr double LONGEST_BOOT = 5;

ClickGamePlayView* OpenView() {
    Pim::BaseUI* open = Pim::UIManager::Instance().GetView(ClickGamePlayView::VIEW_NAME);
    return open && open->IsOpened() ? dynamic_cast<ClickGamePlayView*>(open) : nullptr;
}

}  // namespace

Rows OneColourBoard(int width, int height) {
    return Rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '1'));
}

// Needs at least one row, and rows of equal length, as the width comes from the first. The single
// row "12" gives width 2, height 1 and the tiles Block1, Block2, in row order.
std::string LevelText(const Rows& rows) {
    std::string tiles;
    for (const std::string& row : rows)
        for (const char kind : row) {
            if (!tiles.empty()) tiles += ",";
            tiles +=
                R"({"$type": "Quillon.Game.Common.BlockTile", "type": "Block)" + std::string(1, kind) + "\"}";
        }
    return R"({"id": 1, "width": )" + std::to_string(rows.front().size()) + R"(, "height": )" +
           std::to_string(rows.size()) + R"(, "tiles": [)" + tiles + "]}";
}

PuzzleAssets::PuzzleAssets(const Rows& rows) {
    if (rows.empty()) {
        root = PIM_BENCH_ASSETS;
        return;
    }
    root = scratch.Path() / "assets";
    fs::copy(PIM_BENCH_ASSETS, root, fs::copy_options::recursive);
    // Written after the copy, so it replaces the level 1 that came with the assets.
    std::ofstream(root / "Levels" / "1.json") << LevelText(rows);
}

BootedPuzzle::BootedPuzzle(const PuzzleAssets& assets, std::shared_ptr<engine::SdlFont> uiFont)
    : font(std::move(uiFont)) {
    // Installed before the boot, so text laid out while the view opens is already measured with
    // this font.
    if (font) engine::FontMetrics::Install(font);
    module = std::make_unique<BootedModule>(assets.Root(), app::Options{});
    if (module->WaitForView(ClickGamePlayView::VIEW_NAME, LONGEST_BOOT, 0.5)) view = OpenView();
}

BootedPuzzle::~BootedPuzzle() {
    // The module goes first, while the font its texts were measured with is still installed.
    module.reset();
    engine::FontMetrics::Install(nullptr);
}

engine::SceneObject* BootedPuzzle::Cell(int x, int y) const {
    if (!view || x < 0 || y < 0) return nullptr;
    // Cells are stored row by row: on a board 10 wide, cell (3, 2) is index 23.
    const size_t index =
        static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(view->levelConfig.width);
    return index < view->tileEntities.size() ? view->tileEntities[index].Get() : nullptr;
}

bool BootedPuzzle::TapCell(int x, int y) const {
    const engine::SceneObject* element = Cell(x, y);
    const auto rect = element ? app::ui_access::ScreenRect(*element) : std::nullopt;
    if (!rect) return false;
    const engine::Vec2 centre{(*rect)[0] + (*rect)[2] / 2, (*rect)[1] + (*rect)[3] / 2};
    app::ui_access::PointerDown(centre, 0);
    // A frame runs between press and release, and another after it, so each is followed by an
    // update before the caller looks.
    engine::MainLoop::Instance().Step(FRAME);
    app::ui_access::PointerUp(centre, 0);
    engine::MainLoop::Instance().Step(FRAME);
    return true;
}

}  // namespace pim_bench
