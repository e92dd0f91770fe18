#pragma once

#include <string>
#include <vector>

namespace Pim {

// The kinds of resource the preloader can request.
enum class ResourceKind { ViewTemplate, AudioClip, SpriteAtlas, TextAsset };

// One entry of a resource set: paths of one kind.
struct Preload {
    std::vector<std::string> paths;
    ResourceKind type = ResourceKind::TextAsset;
    // For atlases: their pictures are decoded during the preload too, where the window decodes
    // ahead. Those the entrance view draws at once say so; the others decode when first drawn.
    bool decodePictures = true;
};

// The resource set of each entrance.
class PreloadConfig {
public:
    static const std::vector<Preload> game;
    static const std::vector<Preload> card;
    static const std::vector<Preload> slot;
    // The atlases of the loading screen itself, whose pictures a window decodes from its start.
    static const std::vector<Preload> LOADING;

    // The set of an entrance name, or nullptr for a name that is none of "Puzzle", "ScratchCard", "Slot".
    static const std::vector<Preload>* ForEntrance(const std::string& entrance);
};

}  // namespace Pim
