#pragma once

#include "state/BaseController.h"
#include "state/LevelModel.h"

#include <memory>

// Owns the one puzzle progress model; a new day resets the day's count of finished levels.
class LevelCtrl : public Pim::BaseController {
public:
    LevelCtrl() : model(Pim::MakeModel<LevelModel>()) {}

    void OnInit() override { model->Init(); }
    void OnNewDayFromDynamic() override { model->ReSetCurPass(); }
    void OnNewDayFromLogin() override { model->ReSetCurPass(); }

    // The model of the registered controller, or nullptr before the controllers are made.
    static LevelModel* Model();

    std::unique_ptr<LevelModel> model;
};
