/*
 * Turns a score into an animated fill and lights the stars it reaches. UpdateProgressBar starts
 * Fill, which eases barImage over several frames and ends in CheckStars, so the stars come only
 * when the fill is done. Whether a star object is active is the only memory kept here of its
 * award, so ResetProgressBar must run between levels for the stars to count again.
 */
#include "puzzle/StarProgressBar.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "frame/sound/SoundManager.h"
#include "state/LevelCtrl.h"

#include <algorithm>

namespace {

constexpr float FILL_SECONDS = 0.8f;
constexpr std::array<float, 3> THRESHOLDS = {0.25f, 0.5f, 1.0f};
constexpr std::array<const char*, 3> STAR_SOUNDS = {"Audio/Sound/chain3", "Audio/Sound/chain4",
                                                    "Audio/Sound/chain5"};

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

void StarProgressBar::Register() {
    engine::ComponentTypes::Register<StarProgressBar>("StarProgressBar",
                                                      engine::FieldSet<StarProgressBar>()
                                                          .Add("barImage", &StarProgressBar::barImage)
                                                          .Add("Stars", &StarProgressBar::Stars)
                                                          .Add("scorePos", &StarProgressBar::scorePos));
}

void StarProgressBar::ResetProgressBar() {
    StopAllRoutines();
    if (barImage) barImage->SetFillAmount(0);
    for (const auto& star : Stars)
        if (star) star->SetActive(false);
}

void StarProgressBar::UpdateProgressBar(int score) {
    // A score of 1200 gives a target of 0.6, enough for two stars; anything above 2000 is cut to
    // 1.
    StartRoutine(Fill(std::min(1.0f, static_cast<float>(score) / FULL_SCORE)));
}

engine::Routine StarProgressBar::Fill(float target) {
    if (!barImage) co_return;
    // A later score continues from where the bar stands. A target at or below the current fill
    // skips the loop and goes straight to CheckStars.
    const float start = barImage->GetFillAmount();
    float t = 0;
    // The eased value at the end can land a rounding step short of the target, so the last step
    // sets the target itself; otherwise the fill would never end and its star never come.
    while (barImage && barImage->GetFillAmount() < target) {
        t += engine::Time::DeltaTime() / FILL_SECONDS;
        barImage->SetFillAmount(t >= 1 ? target : start + (target - start) * SmoothStep(t));
        co_await engine::EndOfFrame{};
    }
    CheckStars();
}

void StarProgressBar::CheckStars() {
    const float fill = barImage ? barImage->GetFillAmount() : 0;
    for (size_t i = 0; i < Stars.size(); ++i) {
        const bool reached = fill >= THRESHOLDS[i];
        if (!Stars[i]) continue;
        // Only a star still hidden plays its sound and counts, so a later check at the same fill
        // does not award it twice.
        if (reached && !Stars[i]->ActiveSelf()) {
            Pim::SoundManager::Instance().PlaySound(STAR_SOUNDS[i]);
            if (LevelModel* model = LevelCtrl::Model()) model->AddboxStar();
        }
        Stars[i]->SetActive(reached);
    }
}

// Counts lit stars, so until a running fill ends it leaves out the stars that fill will bring.
int StarProgressBar::GetStar() const {
    return static_cast<int>(std::count_if(Stars.begin(), Stars.end(),
                                          [](const auto& star) { return star && star->ActiveSelf(); }));
}

engine::Vec3 StarProgressBar::GetProgressHeadPosition(int /*allScore*/) const {
    return scorePos ? scorePos->GetTransform().Position() : GetTransform().Position();
}
