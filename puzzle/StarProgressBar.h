#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <array>

// The level's score as a bar of up to three stars: a quarter of the bar, half of it and the whole
// of it, at 500, 1000 and 2000 points. Each star reached in a level counts once towards the star box.
class StarProgressBar : public engine::Component {
public:
    // The score that fills the whole bar.
    static constexpr float FULL_SCORE = 2000;

    engine::Ref<engine::Image> barImage;
    std::array<engine::Ref<engine::SceneObject>, 3> Stars;
    // Where flying score texts land.
    engine::Ref<engine::SceneObject> scorePos;

    // Empties the bar and hides the stars; a fill still running stops.
    void ResetProgressBar();
    // Fills towards the level score in 0.8 s, then awards the stars reached.
    void UpdateProgressBar(int score);
    int GetStar() const;
    engine::Vec3 GetProgressHeadPosition(int allScore) const;

    static void Register();

private:
    engine::Routine Fill(float target);
    void CheckStars();
};
