/*
 * Blinks two objects in opposition by flipping both active states whenever enough frame time has
 * built up.
 */
#include "rewards/TurnShow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/template/ComponentType.h"

namespace Pim {
namespace {

constexpr float DEFAULT_INTERVAL = 0.5f;

}  // namespace

void TurnShow::Register() {
    engine::ComponentTypes::Register<TurnShow>("TurnShow", engine::FieldSet<TurnShow>()
                                                               .Add("targetOne", &TurnShow::targetOne)
                                                               .Add("targetTow", &TurnShow::targetTow)
                                                               .Add("interval", &TurnShow::interval));
}

void TurnShow::Awake() {
    // The negated test also catches NaN. A zero or negative interval would keep the loop in Update
    // from ever ending.
    if (!(interval > 0)) {
        engine::Log::Warning("TurnShow: the interval must be above 0; it blinks every 0.5 s");
        interval = DEFAULT_INTERVAL;
    }
    if (targetOne) targetOne->SetActive(true);
    if (targetTow) targetTow->SetActive(false);
}

void TurnShow::Start() { Swap(); }

void TurnShow::Update() {
    elapsed += engine::Time::DeltaTime();
    // The remainder is kept so that the rhythm does not drift: at an interval of 0.5, a frame of
    // 1.2 s swaps twice and leaves 0.2.
    while (elapsed >= interval) {
        elapsed -= interval;
        Swap();
    }
}

// Each object flips its own state, so they alternate only because Awake set them opposite.
void TurnShow::Swap() {
    if (targetOne) targetOne->SetActive(!targetOne->ActiveSelf());
    if (targetTow) targetTow->SetActive(!targetTow->ActiveSelf());
}

}  // namespace Pim
