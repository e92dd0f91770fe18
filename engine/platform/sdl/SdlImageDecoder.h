#pragma once

#include "engine/core/PixelImage.h"

#include <optional>
#include <string>

namespace engine {

// Decodes texture files with SDL_image, for ImageDecoder::Install.
class SdlImageDecoder {
public:
    // The pixels of a texture file as Sprite::texture names it (read through the asset root's
    // checked open); nothing, with the reason in why, when it cannot be read or decoded. Safe on
    // a worker thread: it writes no log line.
    static std::optional<PixelImage> Decode(const std::string& textureFile, std::string& why);
    // Installs Decode as the toolkit's image decoder.
    static void Install();
};

}  // namespace engine
