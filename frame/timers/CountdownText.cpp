/*
 * Polls the source from a coroutine on the owning component, updates the label and finally calls
 * back. Start and Stop both raise generation, which tells a returning Start whether its routine is
 * still the current one.
 */
#include "frame/timers/CountdownText.h"

#include "engine/core/RoutineRunner.h"
#include "frame/util/TimeUtils.h"

#include <utility>

namespace Pim {
namespace {

constexpr double STEP_SECONDS = 1;

}  // namespace

void CountdownText::Start(engine::Ref<engine::Text> label, SecondsLeft left, Ended ended) {
    Stop();
    engine::Component* component = owner.Get();
    if (!component || !left) return;
    const int started = ++generation;
    const engine::RoutineHandle handle =
        component->StartRoutine(Run(std::move(label), std::move(left), std::move(ended)));
    // If the ended callback already ran inside StartRoutine and started anew, this older handle
    // must not overwrite the newer one.
    if (generation == started) routine = handle;
}

void CountdownText::Stop() {
    ++generation;
    if (engine::Component* component = owner.Get(); component && routine) component->StopRoutine(routine);
    routine = {};
}

bool CountdownText::Running() const {
    return routine && engine::RoutineRunner::Instance().IsRunning(routine);
}

// Parameters are taken by value because the coroutine outlives the Start call that made it.
engine::Routine CountdownText::Run(engine::Ref<engine::Text> label, SecondsLeft left, Ended ended) {
    for (;;) {
        const int seconds = left();
        if (seconds <= 0) {
            // Cleared first, so a Start made by ended does not stop the routine it is called from.
            // With 2, 1, 0 left, the label shows 2 and 1, never 0.
            routine = {};
            if (ended) ended();
            co_return;
        }
        if (label) label->SetText(TimeUtils::ParseSecond(seconds, false));
        co_await engine::WaitSeconds{STEP_SECONDS};
    }
}

}  // namespace Pim
