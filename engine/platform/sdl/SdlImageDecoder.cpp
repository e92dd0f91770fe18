#include "engine/platform/sdl/SdlImageDecoder.h"

#include "engine/core/Resources.h"
#include "engine/ui/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

namespace engine {
namespace {

// A PNG decoded by libpng straight into the picture's pixels, in their order (0xAARRGGBB is B, G,
// R, A in memory here): one buffer and one pass, where SDL_image would fill a surface of its own
// first. Nothing, with the reason, when the file is a damaged PNG.
std::optional<PixelImage> DecodePng(const std::string& bytes, std::string& why) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        why = png.message;
        return std::nullopt;
    }
    png.format = PNG_FORMAT_BGRA;
    PixelImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        why = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

bool IsPng(const std::string& bytes) {
    return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

}  // namespace

std::optional<PixelImage> SdlImageDecoder::Decode(const std::string& textureFile, std::string& why) {
    // Read through one checked open, as the renderer does, so the file cannot lead outside the root.
    const auto bytes = Resources::ReadResolvedFile(textureFile);
    if (!bytes || bytes->size() > static_cast<size_t>(SDL_MAX_SINT32)) {
        why = bytes ? "too large" : "no such asset";
        return std::nullopt;
    }
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "PNG_FORMAT_BGRA is 0xAARRGGBB on little-endian machines");
    if (IsPng(*bytes)) return DecodePng(*bytes, why);
    // Other formats go through SDL_image.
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
