#pragma once

#include "engine/ui/FontMetrics.h"

#include <map>
#include <memory>
#include <string>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name of its font type

namespace engine {

// The UI font, opened once per pixel size. Covers Chinese and Latin text.
class SdlFont : public FontMetrics {
public:
    // Opens the first font that exists: PIM_FONT from the environment, then the usual Debian fonts.
    static std::shared_ptr<SdlFont> Open();
    ~SdlFont() override;

    Vec2 MeasureLine(std::string_view text, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    // The font at a pixel size (clamped to 1..512), or nullptr when it cannot be opened.
    _TTF_Font* At(float fontSize) const;
    const std::string& Path() const { return path; }

private:
    explicit SdlFont(std::string file) : path(std::move(file)) {}
    std::string path;
    mutable std::map<int, _TTF_Font*> sizes;
};

}  // namespace engine
