/*
 * Checks the shipped assets by opening them through the engine's own loaders. The first test sorts
 * the JSON files into atlases, templates and plain documents, loads the first two kinds, then
 * compares the opened paths with a fixed list and with the view registry. The second loads the
 * audio files and compares them with the sounds in its list. Both also fail on lines left in the
 * captured log, so a loader that only complains is noticed too.
 */
#include "app/ModuleComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/template/SpriteAtlas.h"
#include "engine/template/Templates.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// path is the name the loaders take, relative to the root and without extension, such as
// "Atlas/Common"; file is where it lies on disk.
struct Asset {
    std::string path;
    fs::path file;
};

// Every JSON file under the asset root, by resource path.
std::vector<Asset> JsonAssets() {
    std::vector<Asset> assets;
    const fs::path root = Resources::Root();
    // With an error code a missing root gives an empty list instead of an exception; the known
    // paths then fail the test.
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return assets;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path relative = fs::relative(it->path(), root);
        relative.replace_extension();
        // generic_string puts forward slashes on every platform, which the prefix tests below rely
        // on.
        assets.push_back({relative.generic_string(), it->path()});
    }
    // Directory order is unspecified; sorting makes failures come in the same order on each run.
    std::sort(assets.begin(), assets.end(), [](const Asset& a, const Asset& b) { return a.path < b.path; });
    return assets;
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Outside "Atlas/", a picture of the same name beside the JSON file marks an atlas.
bool IsAtlas(const Asset& asset) {
    fs::path png = asset.file;
    png.replace_extension(".png");
    return StartsWith(asset.path, "Atlas/") || fs::exists(png);
}

// Documents outside the two folders are told by their keys. The test asks IsAtlas first, so a file
// that fits both is opened as an atlas.
bool IsTemplate(const Asset& asset, const Json& document) {
    return StartsWith(asset.path, "Prefabs/") || StartsWith(asset.path, "Pim/") ||
           (document.is_object() && (document.contains("components") || document.contains("children")));
}

std::string Lines(const LogCapture& log) {
    std::string text;
    for (const LogLine& line : log.Lines())
        text += "\n  " + std::string(LogLevelName(line.level)) + ": " + line.text;
    return text;
}

using AssetsTest = testing_support::ModuleTest;

// Templates and atlases the module cannot start without; the test fails unless it opened them,
// so a missing or wrong asset root cannot pass by opening nothing.
const std::vector<std::string> KNOWN_SHIPPED = {"Atlas/Common",    "Atlas/Load", "Atlas/Slot",
                                                "Atlas/Turntable", "Pim/Tips",   "Prefabs/Views/LoadView"};

// Opens every template and atlas shipped under the asset root and resolves every sprite,
// template and resource path they name; tables and level files must at least be JSON documents.
TEST_F(AssetsTest, EveryTemplateAndAtlasOpensAndEverythingTheyNameExists) {
    // Done before the first template is loaded, so that the module's own component types are known
    // by then.
    app::RegisterModuleComponents();
    int opened = 0;
    std::set<std::string> openedPaths;
    for (const Asset& asset : JsonAssets()) {
        SCOPED_TRACE(asset.path);
        // Cleared for each file, so the check at the end of the loop sees only the lines this file
        // caused.
        Log().Clear();
        std::ifstream in(asset.file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string why;
        auto document = ParseJson(text.str(), &why);
        if (!document) {
            ADD_FAILURE() << asset.path << " is not JSON: " << why;
            // A broken file fails the test but does not stop it; the remaining files are still
            // checked.
            continue;
        }

        if (IsAtlas(asset)) {
            auto atlas = SpriteAtlas::Load(asset.path);
            EXPECT_NE(atlas, nullptr);
            if (atlas) {
                EXPECT_FALSE(atlas->Sprites().empty()) << "an atlas without sprites";
            }
        } else if (IsTemplate(asset, *document)) {
            TemplatePtr loaded = Templates::Load(asset.path);
            EXPECT_NE(loaded, nullptr);
            if (loaded) {
                for (const NamedResource& named : loaded->NamedResources()) {
                    // One existing file is enough: a name with several possible extensions passes
                    // if any of them resolves, and one with no extensions fails.
                    bool found = false;
                    for (const std::string& extension : named.extensions)
                        found = found || Resources::Resolve(named.path, {extension}).has_value();
                    EXPECT_TRUE(found)
                        << named.where << " names \"" << named.path << "\", which does not exist";
                }
            }
        } else {
            // Tables and level files end here: they parsed, but they do not count as opened.
            continue;
        }
        // Reached even when the loader returned null; the expectation above has failed the test by
        // then.
        ++opened;
        openedPaths.insert(asset.path);
        EXPECT_TRUE(Log().Lines().empty()) << Lines(Log());
    }
    RecordProperty("opened", opened);

    for (const std::string& path : KNOWN_SHIPPED)
        EXPECT_TRUE(openedPaths.contains(path)) << path << " was not opened under " << Resources::Root();
    EXPECT_GE(opened, static_cast<int>(KNOWN_SHIPPED.size()));
    // Every view the registry names is among the templates opened.
    const std::optional<std::string> registry = Resources::LoadText("UIConfig");
    ASSERT_TRUE(registry.has_value()) << "no view registry under " << Resources::Root();
    const auto views = ParseJson(*registry);
    // Must be an ASSERT: the loop below indexes "configs" and relies on its being an array.
    ASSERT_TRUE(views && views->contains("configs") && (*views)["configs"].is_array());
    for (const Json& view : (*views)["configs"]) {
        const std::string path = view.value("templatePath", "");
        EXPECT_TRUE(openedPaths.contains(path)) << "the registry names " << path << ", which was not opened";
    }
}

// Every clip shipped under "Audio/" opens as a clip, and every sound the module plays is among them.
TEST_F(AssetsTest, EveryShippedClipOpensAndEverySoundTheModulePlaysIsThere) {
    std::set<std::string> shipped;
    const fs::path root = Resources::Root();
    std::error_code ec;
    // A missing folder sets ec and the loop does not run; the list of played sounds then fails
    // below.
    for (auto it = fs::recursive_directory_iterator(root / "Audio", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        fs::path relative = fs::relative(it->path(), root);
        relative.replace_extension();
        SCOPED_TRACE(relative.generic_string());
        AudioClip::Ptr clip = AudioClip::Load(relative.generic_string());
        // Stops the test at the first clip that does not open, since the next line uses the
        // pointer.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.02);
        shipped.insert(relative.generic_string());
    }
    // The log is not cleared between clips, so this covers the whole walk at once.
    EXPECT_TRUE(Log().Lines().empty()) << Lines(Log());

    // The music must stay first: the length checks below treat played[0] as the music and the rest
    // as effects.
    const std::vector<std::string> played = {
        "Audio/Music/gamebgm",      "Audio/Sound/click",      "Audio/Sound/shutdown",
        "Audio/Sound/add",          "Audio/Sound/get_coin",   "Audio/Sound/jump_2",
        "Audio/Sound/chain3",       "Audio/Sound/chain4",     "Audio/Sound/chain5",
        "Audio/Sound/BingoStar",    "Audio/Sound/jump_1",     "Audio/Sound/fuse",
        "Audio/Sound/DiskTurn",     "Audio/Sound/urgeWord",   "Audio/Sound/victory",
        "Audio/Sound/win",          "Audio/Sound/changecard", "Audio/Sound/CubeRemove",
        "Audio/Sound/cheer_1",      "Audio/Sound/cheer_2",    "Audio/Sound/cheer_3",
        "Audio/Sound/cheer_4",      "Audio/Sound/boom",       "Audio/Sound/popreward",
        "Audio/Sound/click_2",      "Audio/Sound/appear_1",   "Audio/Sound/yeah",
        "Audio/Sound/hehe",         "Audio/Sound/appear",     "Audio/Sound/slotappear",
        "Audio/Sound/slot_machine", "Audio/Sound/jackpot",    "Audio/Sound/bigwin",
        "Audio/Sound/goodjob"};
    for (const std::string& path : played) EXPECT_TRUE(shipped.contains(path)) << path << " is not shipped";
    // Effects are short; the music is eight bars at 120 beats a minute and loops.
    for (const std::string& path : played) {
        AudioClip::Ptr clip = AudioClip::Load(path);
        // A clip that does not load is skipped here, as the checks above already report it.
        if (clip) {
            // The music may last up to 20 seconds, an effect less than 3.
            EXPECT_LT(clip->Length(), path == played[0] ? 20 : 3) << path;
        }
    }
    ASSERT_NE(AudioClip::Load(played[0]), nullptr);
    // Eight bars of four beats are 32 beats; at 120 a minute each takes half a second, which gives
    // 16 seconds.
    EXPECT_NEAR(AudioClip::Load(played[0])->Length(), 16, 1e-3);
}

}  // namespace
