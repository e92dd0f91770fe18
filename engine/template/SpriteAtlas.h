#pragma once

#include "engine/core/LoadRequest.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A PNG with named frames, loaded by resource path: "Atlas/Common" reads Atlas/Common.json,
//     {"texture": "Common.png",
//      "frames": [{"name": "btn_green", "x": 0, "y": 0, "w": 120, "h": 60,
//                  "pivot": [0.5, 0.5], "border": [10, 12, 10, 12]}]}
// and the PNG that "texture" names, a file beside the JSON (default: the atlas's own name with
// ".png"). Frames are in design pixels from the top left; "pivot" (default the centre) is a
// fraction of the frame; "border" holds the nine-slice borders left, bottom, right, top (default 0).
// An optional "scale" (default 1) says how many texture pixels make one design pixel: an atlas
// stored at half size has 0.5, its frames, pivots and borders still given in design pixels, so
// its sprites lay out and draw as the full-size atlas's would.
// A frame that does not fit the texture, or is listed twice, is left out with an error line.
class SpriteAtlas {
public:
    using Ptr = std::shared_ptr<const SpriteAtlas>;

    // The atlas, loaded once per path; nullptr, with an error line, when it cannot be read.
    static Ptr Load(std::string_view path);
    // Completes on a later frame, as Resources::LoadAsync.
    static LoadRequestPtr<Ptr> LoadAsync(std::string_view path);
    // A sprite by reference "atlas path#sprite name" ("Atlas/Common#btn_green"); nullptr, with an
    // error line, when the atlas or sprite does not exist or the reference has no '#'.
    static SpriteRef LoadSprite(std::string_view reference);

    const std::string& Path() const { return path; }
    // The PNG's file path, as sprites give it to drawing.
    const std::string& TexturePath() const { return texture; }
    // The texture file's size in its own pixels (what decoding it costs).
    int TextureWidth() const { return width; }
    int TextureHeight() const { return height; }
    // Texture pixels per design pixel.
    float Scale() const { return scale; }
    const std::vector<SpriteRef>& Sprites() const { return sprites; }

    // The sprite of a name; nullptr, with an error line, when the atlas has none (draws nothing).
    SpriteRef GetSprite(std::string_view name) const;
    // The same without the error line.
    SpriteRef FindSprite(std::string_view name) const;

private:
    static Ptr Read(const std::string& path);

    std::string path;
    std::string texture;
    int width = 0;
    int height = 0;
    float scale = 1;
    std::vector<SpriteRef> sprites;
};

}  // namespace engine
