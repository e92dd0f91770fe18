#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace Pim {

class BaseUI;

// The drawing order of open views: the n-th open view draws at n × LayerInterval, and closing one
// moves every later view down a step so the orders stay consecutive.
class LayerManager {
public:
    static constexpr int LayerInterval = 5;

    void AssignLayer(BaseUI& view);
    void UIClose(BaseUI& view);

    std::vector<engine::Ref<BaseUI>> uiPool;
};

}  // namespace Pim
