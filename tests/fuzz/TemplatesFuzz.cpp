/*
 * Compiles the input as a template, instantiates it in the current scene, and runs the main loop
 * with the tree alive and again after it is destroyed. A failed compile must log an error, and a
 * failed instantiation must leave the scene's root count as it was.
 */
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzTargets.h"

#include "app/ModuleComponents.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/template/Templates.h"

#include <optional>

namespace fuzz {

int TemplatesEntry(const uint8_t* data, size_t size) {
    ResetModule();
    app::RegisterModuleComponents();
    const std::optional<engine::Json> document = engine::ParseJson(Text(data, size));
    // Text that is not JSON never reaches the template compiler, so there is nothing to check.
    if (!document) return 0;
    engine::LogCapture log;
    const engine::TemplatePtr made = engine::Templates::Compile("Prefabs/Fuzz", *document);
    if (!made) {
        Require(Logged(log, engine::LogLevel::Error), "a refused template is an error line");
        return 0;
    }
    // A tree is made whole or not at all, lives through a frame, and goes without a trace.
    const size_t roots = engine::Scene::Current().Roots().size();
    engine::SceneObject* root = made->Instantiate();
    if (!root) {
        Require(engine::Scene::Current().Roots().size() == roots,
                "a tree that cannot be made leaves nothing behind");
        return 0;
    }
    engine::MainLoop::Instance().RunFrames(1, 1.0 / 60.0);
    engine::SceneObject::DestroyImmediate(root);
    // A second frame after the destruction gives anything still referring to the destroyed tree a
    // chance to fail here, within the same input.
    engine::MainLoop::Instance().RunFrames(1, 1.0 / 60.0);
    return 0;
}

}  // namespace fuzz

#ifdef PIM_FUZZ_MAIN
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::TemplatesEntry(data, size);
}
#endif
