/*
 * Breaks a string into lines for its rectangle, optionally shrinking the font until it fits, and
 * reports preferred sizes to layout. Setters store a value and call Changed, which drops the
 * cached lines; Lines rebuilds them on the next request. VisibleLineCount then trims them to the
 * height, and PopulateMesh joins what is left into one draw command. Measuring methods are const
 * and share the cache through Lines.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/LayoutService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Rounding slack when deciding whether a line fits.
constexpr float FIT_SLACK = 1e-3f;

}  // namespace

void Text::Changed() {
    // The cache key holds neither the text nor the font settings, so a setter that alters them has
    // to invalidate it here.
    lineCache.valid = false;
    UiRegistry::MarkVisualChange();
    LayoutService::MarkForRebuild(Owner());
}

void Text::SetText(std::string value) {
    if (text == value) return;
    text = std::move(value);
    Changed();
}

void Text::SetFontSize(float value) {
    // The negated comparison refuses NaN, and the second test refuses infinity.
    if (!(value > 0) || !std::isfinite(value)) {
        Log::Warning("Font size refused on \"" + Owner().Name() + "\": " + std::to_string(value));
        return;
    }
    if (fontSize == value) return;
    fontSize = value;
    Changed();
}

void Text::SetBestFit(bool value) {
    if (bestFit == value) return;
    bestFit = value;
    Changed();
}

void Text::SetMinFontSize(float value) {
    if (!(value > 0) || !std::isfinite(value)) {
        Log::Warning("Minimum font size refused on \"" + Owner().Name() + "\": " + std::to_string(value));
        return;
    }
    if (minFontSize == value) return;
    minFontSize = value;
    Changed();
}

void Text::SetAlignment(TextAlign value) {
    if (alignment == value) return;
    alignment = value;
    // Alignment moves lines without changing their breaks or size, so the cache and the layout
    // stay valid.
    UiRegistry::MarkVisualChange();
}

void Text::SetHorizontalOverflow(HorizontalOverflow value) {
    if (horizontalOverflow == value) return;
    horizontalOverflow = value;
    Changed();
}

void Text::SetVerticalOverflow(VerticalOverflow value) {
    if (verticalOverflow == value) return;
    verticalOverflow = value;
    Changed();
}

// Wraps the text at the given size and checks the total height, then each line's width. Three
// lines of height 20 need 60, so a rectangle 59 high fails. Widths are measured even when
// wrapping, so a line still too wide afterwards counts as not fitting.
bool Text::FitsAt(float size, const FontMetrics& metrics) const {
    const RectF rect = GetRect();
    const float wrapWidth =
        horizontalOverflow == HorizontalOverflow::Wrap ? rect.width : std::numeric_limits<float>::infinity();
    const std::vector<std::string> lines = metrics.WrapLines(text, size, wrapWidth);
    if (static_cast<float>(lines.size()) * metrics.LineHeight(size) > rect.height + FIT_SLACK) return false;
    for (const std::string& line : lines)
        if (metrics.MeasureLine(line, size).x > rect.width + FIT_SLACK) return false;
    return true;
}

const std::vector<std::string>& Text::Lines() const {
    const RectF rect = GetRect();
    const float width =
        horizontalOverflow == HorizontalOverflow::Wrap ? rect.width : std::numeric_limits<float>::infinity();
    // Only best fit depends on the height.
    const float height = bestFit ? rect.height : 0;
    const FontMetrics& metrics = FontMetrics::Current();
    // Rectangle and font metrics can change without a setter of this class being called, so they
    // are compared on each request.
    if (!lineCache.valid || lineCache.width != width || lineCache.height != height ||
        lineCache.metrics != &metrics) {
        float size = fontSize;
        if (bestFit && !text.empty() && !FitsAt(fontSize, metrics)) {
            // Fitting only gets easier as the size shrinks: search the whole sizes below.
            int lo = static_cast<int>(std::ceil(minFontSize));
            // The largest whole size strictly below the full size, which has just failed: 24 gives
            // 23, and 24.5 gives 24.
            int hi = static_cast<int>(std::ceil(fontSize)) - 1;
            // The result if no whole size fits. Taking the smaller of the two keeps best fit from
            // enlarging text whose font size is already below the minimum.
            size = std::min(minFontSize, fontSize);
            // Binary search for the largest fitting size. With a range of 10 to 23 and 17 the
            // largest that fits, it tries 16 (fits), 20 and 18 (too big), then 17 (fits), and ends
            // with 17.
            while (lo <= hi) {
                const int mid = lo + (hi - lo) / 2;
                if (FitsAt(static_cast<float>(mid), metrics)) {
                    size = static_cast<float>(mid);
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
        }
        lineCache.lines = metrics.WrapLines(text, size, width);
        lineCache.width = width;
        lineCache.height = height;
        lineCache.metrics = &metrics;
        lineCache.size = size;
        lineCache.valid = true;
    }
    return lineCache.lines;
}

float Text::FittedFontSize() const {
    if (!bestFit) return fontSize;
    // Called for its side effect: it refreshes the cache, so that the size read next belongs to
    // the current rectangle.
    Lines();
    return lineCache.size;
}

float Text::PreferredWidth() const {
    if (text.empty()) return 0;
    const FontMetrics& metrics = FontMetrics::Current();
    float widest = 0;
    // Measured at the full font size with unlimited width, so the answer does not depend on the
    // rectangle that layout is about to set.
    for (const std::string& line : metrics.WrapLines(text, fontSize, std::numeric_limits<float>::infinity()))
        widest = std::max(widest, metrics.MeasureLine(line, fontSize).x);
    return widest;
}

float Text::PreferredHeight() const {
    if (text.empty()) return 0;
    const FontMetrics& metrics = FontMetrics::Current();
    size_t count = 0;
    // The cached lines may be broken at a shrunken size that depends on the current height.
    // Wrapping again at the full size keeps the preferred height from feeding back on itself.
    if (bestFit) {
        const float width = horizontalOverflow == HorizontalOverflow::Wrap
                                ? GetRect().width
                                : std::numeric_limits<float>::infinity();
        count = metrics.WrapLines(text, fontSize, width).size();
    } else {
        // Without best fit the cached lines are already broken at fontSize, so they can be reused.
        count = Lines().size();
    }
    return static_cast<float>(count) * metrics.LineHeight(fontSize);
}

size_t Text::VisibleLineCount() const {
    if (text.empty()) return 0;
    const size_t count = Lines().size();
    if (verticalOverflow == VerticalOverflow::Overflow) return count;
    const float lineHeight = FontMetrics::Current().LineHeight(FittedFontSize());
    // A height of 100 with lines of 30 shows floor(3.33) = 3. The slack keeps a height of exactly
    // three lines from rounding down to two, and the lower bound of 0 prevents a negative value
    // from being cast to size_t.
    const float fitting = std::max(0.0f, std::floor((GetRect().height + FIT_SLACK) / lineHeight));
    return std::min(count, static_cast<size_t>(fitting));
}

std::vector<std::string> Text::VisibleLines() const {
    const size_t count = VisibleLineCount();
    // Also covers empty text, for which the count is 0.
    if (!count) return {};
    const auto& lines = Lines();
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)};
}

void Text::PopulateMesh(DrawList& list, const DrawContext& context) const {
    const size_t count = VisibleLineCount();
    if (!count) return;
    const auto& lines = Lines();
    // Joins the visible lines with newlines, keeping the breaks chosen here; lines[0] exists
    // because the count is at least 1.
    std::string shown = lines[0];
    for (size_t i = 1; i < count; ++i) {
        shown += '\n';
        shown += lines[i];
    }
    Vec2 corners[4];
    context.Corners(context.rect, corners);
    // The text gets the upright box around the transformed corners, so a rotated rectangle yields
    // a larger box rather than rotated text bounds.
    const RectF box = RectF::Bounds(corners, 4);
    // The fitted size is in local units, so it is multiplied by the context's scale to match the
    // transformed box.
    list.AddText(std::move(shown), box.x, box.y, box.width, box.height, FittedFontSize() * context.Scale(),
                 context.color, alignment, horizontalOverflow == HorizontalOverflow::Wrap);
}

LayoutSizeValues Text::LayoutSizesAlong(int axis) const {
    // Axis 0 asks for the width and any other value for the height; just the middle value depends
    // on the text.
    return {0, axis == 0 ? PreferredWidth() : PreferredHeight(), -1};
}

}  // namespace engine
