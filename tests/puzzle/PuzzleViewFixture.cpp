/*
 * Builds a playable puzzle view for tests and reads its board back as text. SetUp lays a temporary
 * folder over the assets and brings up components, host, controllers, tables, user state and
 * sound. Open then writes the level file, instantiates the view's prefab under a canvas and runs
 * it until its blocks show. Cell and Rows read the view that Open stored, so they need a
 * successful Open first.
 */
#include "tests/puzzle/PuzzleViewFixture.h"

#include "common/RewardCommonComponents.h"
#include "engine/template/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/sound/SoundManager.h"
#include "frame/startup/FrameComponents.h"
#include "puzzle/Block.h"
#include "puzzle/PuzzleComponents.h"
#include "state/ConfigManager.h"
#include "state/Ctrls.h"
#include "state/LevelCtrl.h"
#include "state/UserModel.h"

#include <fstream>

namespace fs = std::filesystem;

namespace puzzle_test {

void PuzzleViewTest::SetUp() {
    SoundTest::SetUp();
    // Set before the managers below initialise, so that the test's files are already in place when
    // assets are read.
    engine::Resources::SetOverlay(dir.Path());
    WriteAsset("game_configuration.json", R"({"defaultTileScore": 5})");
    Pim::RegisterFrameComponents();
    Quillon::Game::Common::RegisterPuzzleComponents();
    Pim::RegisterRewardCommonComponents();
    auto fake = std::make_unique<state_test::FakeHost>();
    // The raw pointer is taken before ownership moves to the platform, and it is usable only as
    // long as that host exists.
    host = fake.get();
    Pim::NativePlatform::Install(std::move(fake));
    Pim::Ctrls::Declare<LevelCtrl>("LevelCtrl");
    Pim::Ctrls::InitCtrl(false);
    Pim::ConfigManager::Instance().Initialize();
    Pim::UserModel::Instance().Initialize();
    Pim::SoundManager::Instance().Initialize();
}

void PuzzleViewTest::WriteAsset(const std::string& relative, const std::string& text) const {
    const fs::path file = dir.Path() / relative;
    // A path such as Levels/1.json needs its folder first, since an ofstream creates no
    // directories.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Flattens the rows into one tile list, top row first. The width comes from the first row, so
// there must be at least one and all should be equally long: {"12", "34"} gives width 2, height 2
// and the tiles Block1 to Block4.
std::string PuzzleViewTest::LevelText(const std::vector<std::string>& rows) {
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

ClickGamePlayView* PuzzleViewTest::Open(const std::vector<std::string>& rows) {
    WriteAsset("Levels/1.json", LevelText(rows));
    auto* root = engine::SceneObject::Create("UIRoot");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    engine::SceneObject* object = engine::Templates::Instantiate("Prefabs/Views/ClickGamePlayView", root);
    view = object ? object->GetComponent<ClickGamePlayView>() : nullptr;
    if (!view) {
        for (const std::string& line : Log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
        return nullptr;
    }
    Frames(1);
    view->Init();
    Seconds(0.5);
    // Drops the sounds begun while the view opened, so a test sees only those that follow.
    output->starts.clear();
    return view;
}

engine::SceneObject* PuzzleViewTest::Cell(int x, int y) const {
    // Cells are stored row by row: with a width of 5, cell (2, 1) has index 2 + 1 * 5 = 7.
    const int index = x + y * view->levelConfig.width;
    return view->tileEntities.at(static_cast<size_t>(index)).Get();
}

std::vector<std::string> PuzzleViewTest::Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < view->levelConfig.height; ++y) {
        std::string row;
        for (int x = 0; x < view->levelConfig.width; ++x) {
            const engine::SceneObject* cell = Cell(x, y);
            const auto* block = cell ? cell->GetComponent<Quillon::Game::Common::Block>() : nullptr;
            // Type value 0 prints as '1' and 4 as '5', the digits LevelText takes, so a board can
            // be compared with the rows it was written from. An object without a Block prints '.'
            // just like an empty cell.
            row += block ? static_cast<char>('1' + static_cast<int>(block->type)) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace puzzle_test
