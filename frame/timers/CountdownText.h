#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <functional>

namespace Pim {

// A clock text counting down: once a second it shows the seconds its source says are left, as
// "mm:ss", and the first time none are left it stops and calls back once. It runs as a routine of
// the component that owns it, so it ends with that component; Stop or a new Start ends the one running.
class CountdownText {
public:
    // The whole seconds left; 0 or less ends the countdown.
    using SecondsLeft = std::function<int()>;
    using Ended = std::function<void()>;

    explicit CountdownText(engine::Component& runsOn) : owner(&runsOn) {}
    ~CountdownText() { Stop(); }
    CountdownText(const CountdownText&) = delete;
    CountdownText& operator=(const CountdownText&) = delete;

    // Shows the seconds left on label (which may be unset) now and every second after, until the
    // source says none are left: then ended runs, which may start the countdown again.
    void Start(engine::Ref<engine::Text> label, SecondsLeft left, Ended ended);
    // Ends the countdown without a callback; the label keeps its last text.
    void Stop();
    bool Running() const;

private:
    engine::Routine Run(engine::Ref<engine::Text> label, SecondsLeft left, Ended ended);

    engine::Ref<engine::Component> owner;
    engine::RoutineHandle routine;
    // Counts the starts and stops, so a start made from the ending callback keeps its own routine.
    int generation = 0;
};

}  // namespace Pim
