// A host that returns from main with the module's models alive and no reset first: the process
// must end cleanly, each model's destructor running after the statics it leaves have gone. Run
// under the sanitizers, a destructor touching a destroyed registry fails the test.
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "minigames/scratch/PimScratchCardModel.h"
#include "minigames/slot/PimSlotModel.h"
#include "state/MonitorModel.h"
#include "state/UserModel.h"

namespace {

// A model of the host's own, kept in a static of its own.
class HostModel : public Pim::MonitorModel {
public:
    HostModel() { Register(this); }
};

}  // namespace

int main() {
    engine::Log::SetStderrEnabled(false);
    engine::WallClock::Set(1'773'576'000'000);
    static HostModel hostModel;
    Pim::UserModel::Instance();
    Pim::PimSlotModel::Instance();
    Pim::PimScratchCardModel::Instance();
    Pim::MonitorModel::Start();
    return 0;
}
