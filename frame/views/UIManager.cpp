/*
 * Builds the interface tree, then opens, tracks and closes views by their registered names.
 * Initialize sets up the camera, the root canvas and the layers before it waits for the registry,
 * so layers can be asked for earlier than views can be opened. An open starts in ShowView, which
 * refuses a name that is loading, open or unregistered, and goes on in OpenRoutine, which may span
 * several frames and ends with the view in viewMap and viewList. Close only asks the view to close
 * itself; DoClose is the step that removes it from the managers and both containers.
 */
#include "frame/views/UIManager.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/RenderLayers.h"
#include "engine/template/RecordAsset.h"
#include "engine/template/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/util/SceneTreeExtension.h"
#include "frame/views/BaseConfig.h"
#include "frame/views/BaseUI.h"

#include <algorithm>

namespace Pim {
namespace {

// "%s" of a message filled with the view name or template path.
std::string Fill(std::string text, const std::string& value) {
    // Only the first mark is replaced, so a value that itself contains "%s" goes in unchanged, and
    // a text without the mark comes back as it was.
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// Anchors on the parent's corners with zero offsets make the rectangle equal to its parent's and
// let it follow the parent's size.
void Stretch(engine::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

engine::RectTransform& RectOf(engine::SceneObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? *rect : *object.AddComponent<engine::RectTransform>();
}

}  // namespace

engine::Routine UIManager::Initialize(engine::SceneObject& gameRoot) {
    auto* gui = engine::SceneObject::Create("GUI", &gameRoot);

    auto* events = engine::SceneObject::Create("EventSystem", gui);
    eventSystem = events->AddComponent<engine::EventSystem>();

    auto* cameraObject = engine::SceneObject::Create("UICamera", gui);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->depth = 2;
    camera->clearFlags = engine::Camera::ClearFlags::Depth;
    camera->backgroundColor = {0, 0, 0, 1};
    camera->farClipPlane = 20;
    camera->fieldOfView = 20;
    const std::string cullingLayers[] = {"UI", "UIModel"};
    SceneTreeExtension::SetMask(*camera, cullingLayers);
    camera->allowHDR = false;
    camera->orthographic = BaseConfig::Instance().orthogonal;
    camera->useOcclusionCulling = false;
    UICamera = camera;

    auto* root = engine::SceneObject::Create("UIRoot");
    RectOf(*root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // The canvas plane at 10 lies within the camera's far clip plane of 20; a distance beyond that
    // plane would put the interface out of view.
    canvas->SetPlaneDistance(10);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(static_cast<engine::CanvasScaler::ScaleMode>(BaseConfig::Instance().scaleMode));
    scaler->SetReferenceResolution(BaseConfig::Instance().designResolution);
    scaler->SetMatchWidthOrHeight(BaseConfig::Instance().match);
    root->AddComponent<engine::GraphicRaycaster>();
    root->SetParent(gui, false);
    SceneTreeExtension::SetLayer(root->GetTransform(), "UI", false);
    UIRoot = root;

    CreateLayers(*root);
    // The mask is placed under the view layer, so this has to come after CreateLayers.
    if (auto* viewLayer = GetLayer(LayerType::ViewLayer)) maskMgr.InitMask(viewLayer->Owner());

    auto request = engine::RecordAsset::LoadSettingsAsync<UIConfig>("UIConfig");
    while (!request->IsDone()) co_await engine::NextFrame{};
    // If the asset fails to load, the layers and the toast still work, but no names are registered
    // here and ShowView reports them as not configured.
    if (request->Asset()) Register(*request->Asset());
}

void UIManager::CreateLayers(engine::SceneObject& root) {
    for (const auto& member : LAYER_TYPES) {
        auto* layer = engine::SceneObject::Create(std::string(member.name), &root);
        layer->SetLayer(engine::RenderLayers::UI);
        Stretch(RectOf(*layer));
        layer->GetTransform().SetLocalPosition({});
        layer->GetTransform().SetLocalScale(engine::Vec3::One());
        auto* canvas = layer->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        // Layers whose values differ by one lie 2000 orders apart: value 1 gives 2000, value 2
        // gives 4000. Orders given to content inside a layer must stay within that gap, or it
        // would cover the next layer.
        canvas->SetSortingOrder(static_cast<int>(member.value) * 2000);
        layer->AddComponent<engine::GraphicRaycaster>();
        layers[member.value] = canvas;
    }
}

void UIManager::Register(const UIConfig& config) {
    for (const UIParam& param : config.configs) {
        // The first registration of a name wins. A duplicate is skipped before either container is
        // touched, so registryOrder and uiConfig gain the same names.
        if (uiConfig.contains(param.viewName)) {
            engine::Log::Warning(Fill("重复的视图名: [ %s ], 跳过", param.viewName));
            continue;
        }
        uiConfig.emplace(param.viewName, param);
        registryOrder.push_back(param.viewName);
    }
}

void UIManager::ShowView(const std::string& viewName, std::function<void(BaseUI&)> onOpened) {
    // A loading view is not in viewMap yet, so this test is what stops a second open during the
    // load.
    if (std::find(loading.begin(), loading.end(), viewName) != loading.end()) {
        engine::Log::Warning(Fill("视图已加载中 - [ %s ]", viewName));
        return;
    }
    if (auto open = viewMap.find(viewName); open != viewMap.end()) {
        if (open->second) {
            engine::Log::Warning(Fill("重复打开 - [ %s ]", viewName));
            return;
        }
        // A view destroyed without passing through DoClose no longer counts as open.
        std::erase(viewList, open->second);
        viewMap.erase(open);
    }
    const UIParam* param = GetUIParam(viewName);
    if (!param) {
        engine::Log::Error(Fill("未找到对应视图配置 - [ %s ]", viewName));
        return;
    }
    // The mark is set before the routine is handed over, so that it stands whenever the routine
    // first runs and clears it. If the routine is refused, it is taken back below and the name can
    // be opened again.
    loading.push_back(viewName);
    // The open is the view manager's own and has no owner: it always runs to its end, which clears
    // the loading mark and reports a view layer that is gone.
    if (!ScheduleManager::AddRoutine(OpenRoutine(viewName, *param, std::move(onOpened))))
        std::erase(loading, viewName);
}

// The name and the parameters are taken by value because the routine outlives the call that
// started it; references could dangle after the first wait.
engine::Routine UIManager::OpenRoutine(std::string viewName, UIParam param,
                                       std::function<void(BaseUI&)> onOpened) {
    auto request = engine::Templates::LoadAsync(param.templatePath);
    while (!request->IsDone()) co_await engine::NextFrame{};
    // The object is made without a parent and joins the layer only after the checks below have
    // passed.
    engine::SceneObject* object = request->Asset() ? request->Asset()->Instantiate(nullptr) : nullptr;
    BaseUI* view = object ? object->GetComponent<BaseUI>() : nullptr;
    engine::Canvas* layer = GetLayer(LayerType::ViewLayer);
    if (!view || !layer) {
        // A template that loads but carries no BaseUI has already produced an object, which must
        // go again or it would stay behind without an entry in viewMap.
        if (object) engine::SceneObject::DestroyImmediate(object);
        std::erase(loading, viewName);
        engine::Log::Error(Fill("加载视图预设失败 - [%s]", param.templatePath));
        co_return;
    }
    object->SetName(viewName);
    object->GetTransform().SetLocalPosition({});
    // The view starts at scale zero, and nothing later in this routine raises it directly.
    object->GetTransform().SetLocalScale({0, 0, 0});
    object->SetParent(&layer->Owner(), false);
    Stretch(RectOf(*object));
    // There is no further wait from here on, so the view is entered and announced in the same step
    // that clears the mark.
    std::erase(loading, viewName);

    layerMgr.AssignLayer(*view);
    if (param.enableMask) maskMgr.SetTarget(*view);
    viewMap[viewName] = view;
    viewList.emplace_back(view);
    // The callback may close or destroy the view, so the raw pointer must not be used after it;
    // this reference can be tested instead.
    const engine::Ref<BaseUI> opened = view;
    if (onOpened) onOpened(*view);
    // A view whose close began in its opened callback is not announced.
    if (!opened || opened->IsClosing()) co_return;
    EventManager::sendEvent(EventManager::EVENT_UI_OPEN);
}

void UIManager::Close(const std::string& viewName) {
    BaseUI* view = GetView(viewName);
    if (!view) {
        engine::Log::Error(Fill("视图未打开 - [%s]", viewName));
        return;
    }
    view->CloseView();
}

// The managers are told while the view still exists. The event goes out last, so a listener that
// asks IsOpen for this name gets false and may open it again.
void UIManager::DoClose(const std::string& viewName) {
    BaseUI* view = GetView(viewName);
    if (!view) {
        engine::Log::Error(Fill("视图未打开 - [%s]", viewName));
        return;
    }
    layerMgr.UIClose(*view);
    maskMgr.RemoveTarget(*view);
    engine::SceneObject::Destroy(&view->Owner());
    viewMap.erase(viewName);
    std::erase(viewList, view);
    EventManager::sendEvent(EventManager::EVENT_UI_CLOSE);
}

// Gives nullptr both for a name that was never entered and for a view destroyed without DoClose,
// so IsOpen treats the two alike.
BaseUI* UIManager::GetView(const std::string& viewName) const {
    auto found = viewMap.find(viewName);
    return found == viewMap.end() ? nullptr : found->second.Get();
}

// The pointer leads into uiConfig. Map entries do not move when others are added, so it holds
// until its own entry is erased.
const UIParam* UIManager::GetUIParam(const std::string& viewName) const {
    auto found = uiConfig.find(viewName);
    return found == uiConfig.end() ? nullptr : &found->second;
}

engine::Canvas* UIManager::GetLayer(LayerType layer) const {
    auto found = layers.find(layer);
    return found == layers.end() ? nullptr : found->second.Get();
}

bool UIManager::IsOpen(const std::string& viewName) const { return GetView(viewName) != nullptr; }

// The top is the most recently opened view still in viewList, whatever its sorting order: after
// opening A and then B, only B is the top until it closes.
bool UIManager::IsTop(const std::string& viewName) const {
    const BaseUI* view = GetView(viewName);
    return view && !viewList.empty() && viewList.back().Get() == view;
}

// One live view registered with isPause is enough; entries whose view is already destroyed are
// passed over.
bool UIManager::IsPause() const {
    for (const auto& [name, view] : viewMap) {
        const UIParam* param = GetUIParam(name);
        if (view && param && param->isPause) return true;
    }
    return false;
}

void UIManager::ShowToast(const std::string& content) {
    engine::Canvas* layer = GetLayer(LayerType::ToastLayer);
    if (!layer) return;
    engine::SceneObject* toast = engine::Templates::Instantiate("Pim/Tips", &layer->Owner());
    if (!toast) return;
    toast->GetTransform().SetLocalScale(engine::Vec3::One());
    toast->GetTransform().SetLocalPosition({0, 150, 0});
    engine::Text* text = toast->GetComponentInChildren<engine::Text>();
    if (text) text->SetText(content);
    // The tweens end seconds later, when the toast may be gone, so the callbacks hold references
    // they can test and not raw pointers.
    engine::Ref<engine::Text> label = text;
    engine::Ref<engine::Image> image = toast->GetComponent<engine::Image>();
    engine::Ref<engine::SceneObject> toastRef = toast;
    // The toast rises 270 units, from 150 to 420, in 2 seconds. Then text and image fade together,
    // and the object is destroyed when the image's 0.6 seconds end, 0.1 after the text's. Without
    // an image it is destroyed as soon as the rise ends.
    engine::Tween::LocalMove(toast, {0, 420, 0}, 2.0f).OnComplete([label, image, toastRef] {
        if (label) engine::Tween::Fade(label.Get(), 0.0f, 0.5f);
        if (image) {
            engine::Tween::Fade(image.Get(), 0.0f, 0.6f).OnComplete([toastRef] {
                if (toastRef) engine::SceneObject::Destroy(toastRef.Get());
            });
        } else if (toastRef) {
            engine::SceneObject::Destroy(toastRef.Get());
        }
    });
}

}  // namespace Pim
