#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ElementObjectPool.h"

#include <functional>

// A flying "+N" score text: it rises, settles, flies to the star bar, pops and goes back to its pool.
class ScoreAwardText : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Text> text;
    engine::Ref<Quillon::Core::PooledObject> pooledObject;

    // The two pop steps always take 0.1 s each; scaleDuration does not change them.
    void StartNewFlyProAnimation(engine::Vec3 endPos, float flyDuration, float scaleDuration,
                                 std::function<void()> callBack);

    static void Register();

protected:
    void OnEnable() override;
};
