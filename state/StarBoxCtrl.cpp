/*
 * Resets the model's daily data at init when isAfterDay accepts its last stamp, and finds the
 * model through the controller registry.
 */
#include "state/StarBoxCtrl.h"

#include "frame/util/TimeUtils.h"
#include "state/Ctrls.h"

void StarBoxCtrl::OnInit() {
    if (Pim::TimeUtils::isAfterDay(model->lastTime())) model->Reset();
}

StarBoxModel* StarBoxCtrl::Model() {
    StarBoxCtrl* controller = Pim::Ctrls::C<StarBoxCtrl>();
    return controller ? controller->model.get() : nullptr;
}
