#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSizes.h"

#include <string>
#include <vector>

namespace engine {

class FontMetrics;

// UTF-8 text in the rectangle, measured by FontMetrics. Font size is in canvas units. Wrapping
// breaks lines at the rectangle's width; truncating drops the lines that do not fit its height
// entirely. With best fit the font size is the largest one: the text is drawn at the largest whole
// size down to the minimum at which every line fits the rectangle's width and all lines its height.
class Text : public Graphic, public LayoutSizeSource {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    float GetFontSize() const { return fontSize; }
    // Must be positive.
    void SetFontSize(float value);
    TextAlign GetAlignment() const { return alignment; }
    void SetAlignment(TextAlign value);
    HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow value);
    VerticalOverflow GetVerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow value);
    bool GetBestFit() const { return bestFit; }
    void SetBestFit(bool value);
    float GetMinFontSize() const { return minFontSize; }
    // Must be positive.
    void SetMinFontSize(float value);
    // The size the text is drawn at: the font size, or with best fit the size that fits.
    float FittedFontSize() const;

    // The width of the longest line, unwrapped, at the font size.
    float PreferredWidth() const;
    // The height of all lines at the font size, wrapped to the current width when wrapping.
    float PreferredHeight() const;
    // The lines as drawn.
    std::vector<std::string> VisibleLines() const;

    void PopulateMesh(DrawList& list, const DrawContext& context) const override;
    LayoutSizeValues LayoutSizesAlong(int axis) const override;

private:
    void Changed();
    // The lines broken at the current width (when wrapping), remembered until an input changes.
    const std::vector<std::string>& Lines() const;
    size_t VisibleLineCount() const;

    // Whether the text at a size fits the rectangle, for best fit.
    bool FitsAt(float size, const FontMetrics& metrics) const;

    struct LineCache {
        bool valid = false;
        float width = 0;
        float height = 0;
        const FontMetrics* metrics = nullptr;
        float size = 0;
        std::vector<std::string> lines;
    };

    std::string text;
    float fontSize = 14;
    TextAlign alignment = TextAlign::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool bestFit = false;
    float minFontSize = 10;
    mutable LineCache lineCache;
};

}  // namespace engine
