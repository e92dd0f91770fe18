#include "engine/ui/ImageDecoder.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/ui/DynamicTexture.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

struct DecoderState {
    ImageDecoder::Function decoder;
    // Failures are kept too, so a missing file is reported once.
    std::unordered_map<std::string, std::shared_ptr<const PixelImage>> cache;
};

DecoderState& State() {
    static DecoderState& state = []() -> DecoderState& {
        static DecoderState s;
        Services::Register("engine.ui.ImageDecoder", [] { s = DecoderState{}; });
        return s;
    }();
    return state;
}

bool Valid(const PixelImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
}

std::optional<PixelImage> Crop(const uint32_t* pixels, int width, int height, const RectI& rect,
                               const std::string& what) {
    if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > width ||
        rect.y + rect.h > height) {
        Log::Warning("Sprite region of " + what + " lies outside its " + std::to_string(width) + " x " +
                     std::to_string(height) + " texture");
        return std::nullopt;
    }
    PixelImage out;
    out.width = rect.w;
    out.height = rect.h;
    out.pixels.resize(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
    for (int y = 0; y < rect.h; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(rect.y + y) * width + rect.x;
        std::copy(row, row + rect.w, out.pixels.begin() + static_cast<ptrdiff_t>(y) * rect.w);
    }
    return out;
}

std::shared_ptr<const PixelImage> Cached(const std::string& textureFile) {
    auto& state = State();
    auto found = state.cache.find(textureFile);
    if (found != state.cache.end()) return found->second;
    std::shared_ptr<const PixelImage> decoded;
    if (auto image = ImageDecoder::Decode(textureFile))
        decoded = std::make_shared<const PixelImage>(std::move(*image));
    state.cache.emplace(textureFile, decoded);
    return decoded;
}

}  // namespace

void ImageDecoder::Install(Function decoder) {
    auto& state = State();
    state.decoder = std::move(decoder);
    state.cache.clear();
}

bool ImageDecoder::Installed() { return static_cast<bool>(State().decoder); }

std::optional<PixelImage> ImageDecoder::Decode(const std::string& textureFile) {
    auto& state = State();
    if (!state.decoder) return std::nullopt;
    std::optional<PixelImage> image = state.decoder(textureFile);
    if (!image) {
        Log::Warning("Texture could not be decoded: " + textureFile);
        return std::nullopt;
    }
    if (!Valid(*image)) {
        Log::Warning("Texture decoded to a malformed image: " + textureFile);
        return std::nullopt;
    }
    return image;
}

std::optional<PixelImage> ImageDecoder::DecodeSprite(const Sprite& sprite) {
    if (DynamicTexture::IsDynamicName(sprite.texture)) {
        auto texture = DynamicTexture::Find(sprite.texture);
        if (!texture) return std::nullopt;
        return Crop(texture->Pixels(), texture->Width(), texture->Height(), sprite.rect, sprite.name);
    }
    if (sprite.texture.empty() || !Installed()) return std::nullopt;
    auto image = Cached(sprite.texture);
    if (!image) return std::nullopt;
    return Crop(image->pixels.data(), image->width, image->height, sprite.rect, sprite.name);
}

void ImageDecoder::ClearCache() { State().cache.clear(); }

}  // namespace engine
