#include "engine/platform/sdl/SdlImageDecoder.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

std::optional<PixelImage> SdlImageDecoder::Decode(const std::string& textureFile) {
    // Read through one checked open, as the renderer does, so the file cannot lead outside the root.
    const auto bytes = Resources::ReadResolvedFile(textureFile);
    if (!bytes || bytes->size() > static_cast<size_t>(SDL_MAX_SINT32)) {
        Log::Error("Image could not be read: " + textureFile + (bytes ? " (too large)" : " (no such asset)"));
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!loaded) {
        Log::Error("Image could not be decoded: " + textureFile + " (" + IMG_GetError() + ")");
        return std::nullopt;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        Log::Error("Image could not be converted: " + textureFile + " (" + SDL_GetError() + ")");
        return std::nullopt;
    }
    PixelImage image;
    image.width = argb->w;
    image.height = argb->h;
    image.pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    if (SDL_LockSurface(argb) == 0) {
        const auto* base = static_cast<const unsigned char*>(argb->pixels);
        for (int y = 0; y < argb->h; ++y)
            std::memcpy(image.pixels.data() + static_cast<size_t>(y) * argb->w,
                        base + static_cast<size_t>(y) * argb->pitch,
                        static_cast<size_t>(argb->w) * sizeof(uint32_t));
        SDL_UnlockSurface(argb);
    } else {
        Log::Error("Image could not be read back: " + textureFile + " (" + SDL_GetError() + ")");
        SDL_FreeSurface(argb);
        return std::nullopt;
    }
    SDL_FreeSurface(argb);
    return image;
}

void SdlImageDecoder::Install() { ImageDecoder::Install(&SdlImageDecoder::Decode); }

}  // namespace engine
