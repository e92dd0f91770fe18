/*
 * Prepares the setting the startup tests run in: a temporary asset folder, a recording bridge and
 * views that note their hooks in one shared journal. SetUp has to run first, because it registers
 * the component types, installs the bridge and points the resource root at the temporary folder.
 * Boot then writes the view registry and the probe templates and creates the scene objects that
 * start the module. Tests read the outcome from the journal, the bridge and the view manager.
 */
#include "tests/frame/startup/SpineFixture.h"

#include "engine/core/Resources.h"
#include "engine/template/ComponentType.h"
#include "frame/startup/FrameComponents.h"
#include "frame/startup/LaunchScene.h"
#include "frame/startup/Startup.h"
#include "frame/views/UIManager.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace spine_test {
namespace fs = std::filesystem;

// The list is a function-local static, built on the first call and shared by all tests in the
// process, so entries would leak from one test into the next if SetUp did not clear it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void ProbeView::OnAwake() { Journal().push_back(Owner().Name() + ":OnAwake"); }
void ProbeView::OnStart() { Journal().push_back(Owner().Name() + ":OnStart"); }
void ProbeView::OnOpen() { Journal().push_back(Owner().Name() + ":OnOpen"); }
void ProbeView::OnClose() { Journal().push_back(Owner().Name() + ":OnClose"); }

void SpineTest::SetUp() {
    ModuleTest::SetUp();
    // The flag is static, so the component types are registered once per process, however many
    // tests run SetUp.
    static std::once_flag once;
    std::call_once(once, [] {
        Pim::RegisterFrameComponents();
        engine::ComponentTypes::Register<ProbeView>(
            "ProbeView", engine::FieldSet<ProbeView>().Inherit(Pim::BaseUI::Fields()));
    });
    Journal().clear();
    Pim::EntranceBridge::Install(bridge);
    // The real loading view, toast and atlases, beside the test's own registry.
    const fs::path real = engine::Resources::Root();
    for (const char* file : {"Prefabs/Views/LoadView.json", "Pim/Tips.json", "Atlas/Common.json",
                             "Atlas/Common.png", "Atlas/Load.json", "Atlas/Load.png"}) {
        fs::create_directories((dir.Path() / file).parent_path());
        // Without an overwrite option copy_file throws when the target exists; that holds here
        // because each test object has its own folder.
        fs::copy_file(real / file, dir.Path() / file);
    }
    WriteFile(
        "BaseConfig.json",
        R"({"designResolution": [720, 1280], "scaleMode": 1, "match": 0.5, "maskColor": [0, 0, 0, 0.7]})");
    // The old root must have been read before this line, since it is where the copies come from.
    engine::Resources::SetRoot(dir.Path());
}

engine::Json SpineTest::Probe(const std::string& viewName, bool mask, bool maskClose,
                              const std::string& animation) {
    return {{"viewName", viewName},
            {"templatePath", "Prefabs/Views/" + viewName},
            {"openAnimation", animation},
            {"closeAnimation", animation},
            {"enableMask", mask},
            {"isMaskClickToClose", maskClose},
            {"isPause", false}};
}

void SpineTest::WriteFile(const std::string& relative, const std::string& text) {
    fs::create_directories((dir.Path() / relative).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is written out
    // before the caller goes on.
    std::ofstream(dir.Path() / relative) << text;
}

void SpineTest::Boot(const std::vector<engine::Json>& registrations, bool withLoadView) {
    engine::Json configs = engine::Json::array();
    if (withLoadView) configs.push_back({{"viewName", "Load"}, {"templatePath", "Prefabs/Views/LoadView"}});
    for (const auto& registration : registrations) {
        configs.push_back(registration);
        const std::string name = registration["viewName"];
        const std::string path = registration["templatePath"];
        // A template the test wrote beforehand is kept, and a path containing "Missing" gets no
        // file, so that a registered view can lack its template.
        if (!fs::exists(dir.Path() / (path + ".json")) && path.find("Missing") == std::string::npos) {
            WriteFile(path + ".json",
                      engine::DumpJson({{"name", name},
                                        {"components",
                                         {{{"type", "RectTransform"}},
                                          {{"type", "Canvas"}},
                                          {{"type", "GraphicRaycaster"}},
                                          {{"type", "ProbeView"}}}},
                                        {"children",
                                         {{{"name", "Panel"},
                                           {"components",
                                            {{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}},
                                             {{"type", "Image"}},
                                             {{"type", "Button"}}}}}}}}));
        }
    }
    // Written before the startup objects exist, so the registry is in place whenever they read it.
    WriteFile("UIConfig.json", engine::DumpJson({{"configs", configs}}));
    auto* root = engine::SceneObject::Create("GameRoot");
    auto* startup = root->AddComponent<Pim::Startup>();
    engine::Ref<Pim::LaunchScene> launch =
        engine::SceneObject::Create("LaunchScene")->AddComponent<Pim::LaunchScene>();
    startup->completed = [launch] {
        if (launch) launch->InitializationComplete();
    };
}

Pim::BaseUI* SpineTest::View(const std::string& name) { return Pim::UIManager::Instance().GetView(name); }

}  // namespace spine_test
