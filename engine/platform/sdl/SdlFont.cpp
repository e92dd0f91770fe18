/*
 * Measures text with a font file opened through SDL_ttf, keeping one TTF_Font for each whole pixel
 * size asked for. Open settles on a file; MeasureLine and LineHeight get their font from At and
 * fall back on FontMetrics when there is none. The const methods fill the cache without a lock.
 */
#include "engine/platform/sdl/SdlFont.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

constexpr std::array<const char*, 3> CANDIDATES = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Sizes 23.6 and 24.3 share the font of 24 pixels.
int PixelSize(float fontSize) { return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 512); }

}  // namespace

std::shared_ptr<SdlFont> SdlFont::Open() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Text rendering unavailable: ") + TTF_GetError());
        return nullptr;
    }
    std::vector<std::string> tried;
    if (const char* env = std::getenv("PIM_FONT"); env && *env) tried.emplace_back(env);
    for (const char* candidate : CANDIDATES) tried.emplace_back(candidate);
    for (const auto& file : tried) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto font = std::shared_ptr<SdlFont>(new SdlFont(file));
        // A file that exists but cannot be opened as a font is passed over for the next.
        if (font->At(24)) return font;
    }
    Log::Error("No UI font found; install fonts-wqy-microhei or set PIM_FONT");
    return nullptr;
}

SdlFont::~SdlFont() {
    for (auto& [size, font] : sizes)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlFont::At(float fontSize) const {
    const int px = PixelSize(fontSize);
    auto found = sizes.find(px);
    if (found != sizes.end()) return found->second;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), px, 0);
    if (!font)
        Log::Error("Font " + path + " could not be opened at size " + std::to_string(px) + ": " +
                   TTF_GetError());
    // A failure is stored as nullptr, so it is logged once per size and not tried again.
    sizes[px] = font;
    return font;
}

Vec2 SdlFont::MeasureLine(std::string_view text, float fontSize) const {
    TTF_Font* font = At(fontSize);
    if (!font) return FontMetrics::MeasureLine(text, fontSize);
    int w = 0;
    int h = 0;
    // SDL_ttf needs a terminating zero, which a string_view need not have.
    const std::string line(text);
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return FontMetrics::MeasureLine(text, fontSize);
    // The height is the line spacing, not the measured h, to agree with LineHeight.
    return {static_cast<float>(w), LineHeight(fontSize)};
}

float SdlFont::LineHeight(float fontSize) const {
    TTF_Font* font = At(fontSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : FontMetrics::LineHeight(fontSize);
}

}  // namespace engine
