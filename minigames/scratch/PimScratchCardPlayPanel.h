#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Pim {

// The out-of-stock panel: its play button runs the bound play action and leaves the scratch cards.
class PimScratchCardPlayPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::SceneObject> playNode;

    void OnClickPlay();

    static void Register();
};

}  // namespace Pim
