#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// A surface the interface is drawn on. A root canvas (one not inside another active canvas) in a
// screen-space mode covers the screen: its rectangle is the screen size divided by the scale factor
// of its CanvasScaler, its object is scaled by that factor and placed at the screen centre, so world
// units under it are screen pixels, y up, origin at the screen centre. In camera mode the canvas sits
// planeDistance in front of its camera (a camera canvas without a camera acts as an overlay). A
// nested canvas draws with its parent unless it overrides sorting; then it draws at its own sorting
// order among all canvases.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas();
    ~Canvas() override;

    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode value);
    Camera* GetWorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float GetPlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value);
    bool GetOverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

    bool IsRootCanvas() const;
    const Canvas* RootCanvas() const;
    // The order this canvas's graphics draw at: its own for a root or overriding canvas, else its parent's.
    int SortingOrderInEffect() const;
    // Screen pixels per canvas unit of the root canvas.
    float GetScaleFactor() const;
    // The camera the canvas is seen through; nullptr for an overlay.
    const Camera* RenderCamera() const;

    // Applies the screen size, the scaler and the camera to a root screen-space canvas now (the
    // layout pass does it every frame). Returns whether anything changed.
    bool Refresh();

    // The nearest active, enabled canvas on an object or above it.
    static Canvas* Of(const SceneObject& object);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    bool overrideSorting = false;
    int sortingOrder = 0;
    float appliedScale = 1;
};

}  // namespace engine
