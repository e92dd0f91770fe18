#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class SceneObject;
}  // namespace engine

namespace Pim {

// The base of every view: keeps input off until the view has opened, plays the registered open
// and close animations, and hands the final removal back to the view manager. Derived views
// override the four hooks, called in this order: OnAwake, OnStart, OnOpen, OnClose. A view whose
// close begins before it has opened never opens: OnOpen and onOpenEvent do not run, input stays off.
class BaseUI : public engine::Component {
public:
    // What the open and close animations scale; the view's own object when the template sets none.
    engine::Ref<engine::SceneObject> animationRoot;
    engine::TemplateAction onOpenEvent;
    engine::TemplateAction onCloseEvent;

    // The sorting order of the view's own canvas (0 without one); setting it overrides sorting.
    int viewLayer() const;
    void viewLayer(int layer);

    // Begins closing: input off, the close animation, then removal through the view manager.
    void CloseView();
    // Whether the close has begun.
    bool IsClosing() const { return closing; }
    // Whether the view has finished opening (its open animation is over and it takes input).
    bool IsOpened() const { return opened; }
    void EnableGraphicRaycaster(bool isEnable);

    engine::Canvas* viewCanvas() const { return canvas.Get(); }
    engine::GraphicRaycaster* gr() const { return raycaster.Get(); }

    // The fields every view's template may set; derived views inherit them.
    static const engine::FieldSet<BaseUI>& Fields();

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}

    void Awake() override;
    void Start() override;

private:
    void Opened();
    void DoClose();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> raycaster;
    engine::TweenHandle animation;
    bool closing = false;
    bool opened = false;
};

}  // namespace Pim
