#pragma once

#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace engine {

// One named clip of a skeletal animation.
struct SkeletonClip {
    std::string name;
    // Seconds of one play.
    float length = 1;
    // Whether the clip loops when it starts as the start clip.
    bool loop = false;
    // The stand-in picture drawn while the clip plays; none: the clip draws nothing.
    SpriteRef sprite;
    // Scale swing of the stand-in picture, one swing per play of the clip.
    float pulse = 0.05f;
};

// What a SkeletonAnimation plays, as templates give it.
struct SkeletonData {
    std::vector<SkeletonClip> clips;
    // Played when the data is set, looping as the clip says; empty: the track starts empty.
    std::string startClip;
};

}  // namespace engine
