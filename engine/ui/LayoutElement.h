#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutSizes.h"

namespace engine {

// Overrides the sizes a layout group reads for its object; a negative value leaves that size to the
// object's other sources. ignoreLayout takes the object out of its parent's layout group.
class LayoutElement : public Component, public LayoutSizeSource {
public:
    float GetMinWidth() const { return minWidth; }
    void SetMinWidth(float value) { Set(minWidth, value); }
    float GetMinHeight() const { return minHeight; }
    void SetMinHeight(float value) { Set(minHeight, value); }
    float GetPreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { Set(preferredWidth, value); }
    float GetPreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { Set(preferredHeight, value); }
    float GetFlexibleWidth() const { return flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
    float GetFlexibleHeight() const { return flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(flexibleHeight, value); }
    bool GetIgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);

    LayoutSizeValues LayoutSizesAlong(int axis) const override;
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);

    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    bool ignoreLayout = false;
};

}  // namespace engine
