#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "frame/util/Singleton.h"
#include "frame/views/BaseUI.h"
#include "frame/views/LayerManager.h"
#include "frame/views/LayerType.h"
#include "frame/views/MaskManager.h"
#include "frame/views/UIParam.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class EventSystem;
}  // namespace engine

namespace Pim {

// The module's whole interface: the camera, the root canvas and its five layers, the view
// registry, the open views, the modal mask and the toast. Views open by registered name,
// asynchronously; a refused open never calls its callback.
class UIManager : public Singleton<UIManager> {
public:
    // Builds the interface under gameRoot; ends when the registry "UIConfig" is loaded.
    engine::Routine Initialize(engine::SceneObject& gameRoot);

    // Opens a registered view; onOpened (may be empty) gets the view's component T once it exists.
    template <class T>
    void Show(const std::string& viewName, std::function<void(T*)> onOpened = {});
    void Close(const std::string& viewName);
    // Removes an open view at once (the end of its close).
    void DoClose(const std::string& viewName);

    const UIParam* GetUIParam(const std::string& viewName) const;
    engine::Canvas* GetLayer(LayerType layer) const;
    bool IsOpen(const std::string& viewName) const;
    bool IsTop(const std::string& viewName) const;
    bool IsPause() const;
    // A notice that rises and fades on the toast layer.
    void ShowToast(const std::string& content);

    // The open view of a name, or nullptr.
    BaseUI* GetView(const std::string& viewName) const;

    engine::Ref<engine::EventSystem> eventSystem;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::SceneObject> UIRoot;
    std::map<LayerType, engine::Ref<engine::Canvas>> layers;
    std::map<std::string, UIParam> uiConfig;
    // Registered view names in registry order.
    std::vector<std::string> registryOrder;
    MaskManager maskMgr;
    LayerManager layerMgr;
    std::vector<std::string> loading;
    std::map<std::string, engine::Ref<BaseUI>> viewMap;
    std::vector<engine::Ref<BaseUI>> viewList;

private:
    friend class SingletonCreator;
    UIManager() = default;

    void ShowView(const std::string& viewName, std::function<void(BaseUI&)> onOpened);
    engine::Routine OpenRoutine(std::string viewName, UIParam param, std::function<void(BaseUI&)> onOpened);
    void CreateLayers(engine::SceneObject& root);
    void Register(const UIConfig& config);
};

template <class T>
void UIManager::Show(const std::string& viewName, std::function<void(T*)> onOpened) {
    if (!onOpened) {
        ShowView(viewName, {});
        return;
    }
    ShowView(viewName, [callback = std::move(onOpened)](BaseUI& view) {
        callback(view.Owner().template GetComponent<T>());
    });
}

}  // namespace Pim
