#include "engine/platform/sdl/SdlImageDecoder.h"

#include "engine/core/Resources.h"
#include "engine/ui/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

std::optional<PixelImage> SdlImageDecoder::Decode(const std::string& textureFile, std::string& why) {
    // Read through one checked open, as the renderer does, so the file cannot lead outside the root.
    const auto bytes = Resources::ReadResolvedFile(textureFile);
    if (!bytes || bytes->size() > static_cast<size_t>(SDL_MAX_SINT32)) {
        why = bytes ? "too large" : "no such asset";
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (loaded && SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {
        // Pixel conversion needs direct colour; a palette picture is expanded first.
        SDL_Surface* direct = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        loaded = direct;
    }
    if (!loaded) {
        why = IMG_GetError();
        return std::nullopt;
    }
    // Converted straight into the picture's own pixels: the decoded surface and the picture are
    // the only two copies that ever exist at once.
    PixelImage image;
    image.width = loaded->w;
    image.height = loaded->h;
    image.pixels.resize(static_cast<size_t>(loaded->w) * static_cast<size_t>(loaded->h));
    const bool locked = SDL_LockSurface(loaded) == 0;
    const bool converted =
        locked && SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels,
                                    loaded->pitch, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                                    loaded->w * static_cast<int>(sizeof(uint32_t))) == 0;
    if (!converted) why = std::string("not convertible: ") + SDL_GetError();
    if (locked) SDL_UnlockSurface(loaded);
    SDL_FreeSurface(loaded);
    if (!converted) return std::nullopt;
    return image;
}

void SdlImageDecoder::Install() {
    // Loaded here, on the main thread, so that decoders on worker threads never race to load it.
    IMG_Init(IMG_INIT_PNG);
    ImageDecoder::Install(&SdlImageDecoder::Decode);
}

}  // namespace engine
