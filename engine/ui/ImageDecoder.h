#pragma once

#include "engine/core/PixelImage.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Turns texture files into pixels for the code that needs a picture's contents (the scratch cover,
// its brush). The toolkit has no image format of its own: the runner installs a decoder from the
// platform layer, and without one every picture decodes to nothing.
class ImageDecoder {
public:
    // Decodes a texture file (a path under the asset root, as Sprite::texture names it); nothing
    // when the file cannot be read or decoded.
    using Function = std::function<std::optional<PixelImage>(const std::string& textureFile)>;

    // Replaces the decoder and forgets the textures decoded so far; an empty function uninstalls it.
    static void Install(Function decoder);
    static bool Installed();
    // The texture's pixels; nothing when no decoder is installed or it fails.
    static std::optional<PixelImage> Decode(const std::string& textureFile);
    // The sprite's region of its texture, its texture decoded once per file path; nothing without
    // a sprite, a decoder or a region inside the texture. A dynamic texture's sprite reads its pixels.
    static std::optional<PixelImage> DecodeSprite(const Sprite& sprite);
    // Forgets the decoded textures (the decoder stays).
    static void ClearCache();
};

}  // namespace engine
