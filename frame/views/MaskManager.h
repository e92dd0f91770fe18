#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

namespace engine {
class Button;
class Canvas;
class Image;
class SceneObject;
}  // namespace engine

namespace Pim {

class BaseUI;

// The dimming mask behind masked views: it sits one step below the highest masked view, fades in
// when a view is masked, and a tap on it may close the most recent masked view.
class MaskManager {
public:
    // Creates the hidden mask under the view layer.
    void InitMask(engine::SceneObject& viewLayer);
    void SetTarget(BaseUI& view);
    void RemoveTarget(BaseUI& view);
    void OnClickMask();

    engine::Ref<engine::SceneObject> mask;
    engine::Ref<engine::Canvas> maskCanvas;
    engine::Ref<engine::Image> imgMask;
    engine::Ref<engine::Button> btnMask;
    std::vector<engine::Ref<BaseUI>> uiPool;

private:
    engine::TweenHandle fade;
};

}  // namespace Pim
