#include "state/MonitorModel.h"

#include "engine/core/Services.h"
#include "frame/timers/TimerManager.h"
#include "host/OnlineTime.h"
#include "state/Constant.h"

#include <algorithm>
#include <vector>

namespace Pim {
namespace {

struct State {
    DayWatch watch{Constant::PIM_MODEL_MONITOR, "SDK"};
    std::vector<MonitorModel*> models;
};

// Never destroyed: a model alive at exit (a service the host never reset) leaves the audience from
// its destructor, which may run after every other static of the process is gone.
State& Current() {
    static State& state = *new State;
    static const bool registered = [] {
        engine::Services::Register("MonitorModel", [] {
            // The models stay registered: they are services that outlive this reset or reset themselves.
            auto models = std::move(state.models);
            state = State{};
            state.models = std::move(models);
        });
        return true;
    }();
    (void)registered;
    return state;
}

// Every registered model's hook, in registration order, over a copy: a hook may register more.
template <class Hook>
void Tell(Hook hook) {
    const std::vector<MonitorModel*> models = Current().models;
    for (MonitorModel* model : models)
        if (model) hook(*model);
}

}  // namespace

MonitorModel::~MonitorModel() { std::erase(Current().models, this); }

void MonitorModel::Register(MonitorModel* model) {
    auto& models = Current().models;
    if (model && std::find(models.begin(), models.end(), model) == models.end()) models.push_back(model);
}

void MonitorModel::Start() {
    DayWatch& watch = Current().watch;
    watch.Start(
        [] { Tell([](MonitorModel& model) { model.OnNewDayFromLogin(); }); },
        [] {
            TimerManager::Instance().CallActionDelay(
                [] { Current().watch.Tick([] { Tell([](MonitorModel& m) { m.OnNewDayFromDynamic(); }); }); },
                1, 0, 0);
            // The ad pacing counts this monitor's online seconds from now on.
            OnlineTime::Install([] { return Current().watch.online; });
        });
}

bool MonitorModel::isStart() { return Current().watch.isStart; }
const MonitorData& MonitorModel::data() { return Current().watch.data; }
int MonitorModel::gameDay() { return Current().watch.GameDay(); }
float MonitorModel::online() { return Current().watch.online; }

}  // namespace Pim
