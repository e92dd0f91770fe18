/*
 * Shows progress towards the next star box and opens boxes as stars suffice. RefreshStar reads the
 * totals from the level model, finds the row for the number of boxes opened, updates the label and
 * bag, then spends the stars. Each box opened starts a routine that shows the lucky card view
 * after a delay.
 */
#include "puzzle/LevelStarBox.h"

#include "engine/core/Log.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "frame/views/BaseUI.h"
#include "frame/views/UIManager.h"
#include "state/ConfigManager.h"
#include "state/LevelCtrl.h"
#include "state/StarBoxModel.h"

namespace {

constexpr double LUCK_CARD_DELAY = 1;

}  // namespace

void LevelStarBox::Register() {
    engine::ComponentTypes::Register<LevelStarBox>("LevelStarBox",
                                                   engine::FieldSet<LevelStarBox>()
                                                       .Add("bagImage", &LevelStarBox::bagImage)
                                                       .Add("starText", &LevelStarBox::starText));
}

// A row whose bounds are equal is open-ended: 5 to 5 matches 5 and every later count. The first
// match wins, so such a row hides the rows after it for those counts. The pointer refers into
// starBoxConfig and lasts only while that map is unchanged.
const Pim::StarBoxData* LevelStarBox::RowFor(int openTimes) const {
    for (const auto& [key, row] : starBoxConfig) {
        const bool matches = row.OpenTimesMin == row.OpenTimesMax
                                 ? openTimes >= row.OpenTimesMax
                                 : row.OpenTimesMin <= openTimes && openTimes <= row.OpenTimesMax;
        if (matches) return &row;
    }
    return nullptr;
}

void LevelStarBox::RefreshStar() {
    if (starBoxConfig.empty()) starBoxConfig = Pim::ConfigManager::Instance().starBoxConfig.boxes;
    LevelModel* model = LevelCtrl::Model();
    if (!model) return;
    // Each box opened may open the next at once; the table's rows bound how many can open.
    while (true) {
        const int opened = model->starBoxOpenTotal();
        const Pim::StarBoxData* row = RowFor(opened);
        if (!row || row->Star <= 0) {
            // A row needing no star would open boxes without end.
            engine::Log::Error("LevelStarBox: the star-box table has no row needing stars after " +
                               std::to_string(opened) + " boxes opened");
            return;
        }
        const int collected = model->boxStarTotal();
        if (starText) starText->SetText(std::to_string(collected) + "/" + std::to_string(row->Star));
        if (bagImage) bagImage->SetFillAmount(static_cast<float>(collected) / static_cast<float>(row->Star));
        if (collected < row->Star) return;
        // The surplus carries over. With 25 stars and needs of 10 then 12, two boxes open and the
        // label ends at 3/12. Both totals are stored before the next pass, which reads them back
        // to choose its row.
        model->boxStarTotal(collected - row->Star);
        model->starBoxOpenTotal(opened + 1);
        StartRoutine(OpenLuckCardLater());
    }
}

engine::Routine LevelStarBox::OpenLuckCardLater() {
    co_await engine::WaitSeconds{LUCK_CARD_DELAY};
    // Checked after the wait, because the state may have changed during that second.
    if (!StarBoxModel::CanDealCards()) co_return;
    Pim::UIManager::Instance().Show<Pim::BaseUI>(LUCK_CARD_VIEW);
}
