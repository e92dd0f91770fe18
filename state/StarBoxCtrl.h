#pragma once

#include "state/BaseController.h"
#include "state/StarBoxModel.h"

#include <memory>

// Owns the star box model; the first start on a later calendar day resets the day's online boxes.
class StarBoxCtrl : public Pim::BaseController {
public:
    StarBoxCtrl() : model(Pim::MakeModel<StarBoxModel>()) {}

    void OnInit() override;

    // The model of the registered controller, or nullptr before the controllers are made.
    static StarBoxModel* Model();

    std::unique_ptr<StarBoxModel> model;
};
