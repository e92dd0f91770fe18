/*
 * Looks the controller up in the registry on each call.
 */
#include "state/LevelCtrl.h"

#include "state/Ctrls.h"

LevelModel* LevelCtrl::Model() {
    LevelCtrl* controller = Pim::Ctrls::C<LevelCtrl>();
    return controller ? controller->model.get() : nullptr;
}
