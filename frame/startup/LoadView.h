#pragma once

#include "engine/core/Object.h"
#include "frame/views/BaseUI.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pim {

// The loading view "Load": preloads the resources of the host's entrance, runs the one-time
// initialisation after the first preload, opens the entrance's view, and routes again every time
// the module comes back to the foreground. It is never closed.
class LoadView : public BaseUI {
public:
    engine::Ref<engine::SceneObject> pnlBar;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Text> lblProgress;
    engine::Ref<engine::SceneObject> bg;
    engine::Ref<engine::SceneObject> test;

    bool isLoading = false;
    bool isFirstLoading = true;
    bool isFirstIn = true;

    // Starts (or restarts) the preload of the current entrance's resource set.
    void LoadResources();
    void OnLoadProgress(float progress);
    void OnLoadComplete();
    // Opens the entrance's view.
    void AutoEnter();
    // A test button: switches the off-device entrance and loads it.
    void OnClickTest(const std::string& type);

    // The view of an entrance name, or "" for an unknown entrance.
    static std::string ViewOfEntrance(const std::string& entrance);
    static void Register();

protected:
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Pim
