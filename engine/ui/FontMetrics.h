#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Measures UI text. Layout asks it for sizes and line breaks; the drawing backend installs one
// that uses the real font, and without one an estimate (CJK full width, Latin about half) serves.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Width and height in pixels of one line of text at a pixel size.
    virtual Vec2 MeasureLine(std::string_view text, float fontSize) const;
    // Height of one line at a pixel size.
    virtual float LineHeight(float fontSize) const;
    // The lines text breaks into within a width (explicit line breaks always break).
    std::vector<std::string> WrapLines(std::string_view text, float fontSize, float width) const;

    static const FontMetrics& Current();
    // Installs the metrics every later measurement uses; nullptr returns to the estimate.
    static void Install(std::shared_ptr<const FontMetrics> metrics);
};

}  // namespace engine
