#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

// A masking graphic: its rectangle in its colour with a see-through hole over inner_trans. Taps on
// the hole go through to what lies beneath; taps on the frame are caught.
class HightSprite : public engine::Graphic {
public:
    engine::Ref<engine::RectTransform> inner_trans;
    engine::Ref<engine::RectTransform> outer_trans;
    engine::Vec2 inner_rt;
    engine::Vec2 inner_lb;
    engine::Vec2 outer_rt;
    engine::Vec2 outer_lb;
    // Follows a hole that moves, every frame.
    bool realtimeRefresh = false;

    void RefreshBounds();
    void PopulateMesh(engine::DrawList& list, const engine::DrawContext& context) const override;
    bool IsRaycastLocationValid(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const override;

    static void Register();

protected:
    void Awake() override;
    void Update() override;
};
