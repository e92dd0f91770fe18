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
    UiRegistry::MarkVisualChange();
    LayoutService::MarkForRebuild(Owner());
}

void Text::SetText(std::string value) {
    if (text == value) return;
    text = std::move(value);
    Changed();
}

void Text::SetFontSize(float value) {
    if (!(value > 0) || !std::isfinite(value)) {
        Log::Warning("Font size refused on \"" + Owner().Name() + "\": " + std::to_string(value));
        return;
    }
    if (fontSize == value) return;
    fontSize = value;
    Changed();
}

void Text::SetAlignment(TextAlign value) {
    if (alignment == value) return;
    alignment = value;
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

std::vector<std::string> Text::Lines() const {
    const float width = horizontalOverflow == HorizontalOverflow::Wrap ? GetRect().width
                                                                       : std::numeric_limits<float>::infinity();
    return FontMetrics::Current().WrapLines(text, fontSize, width);
}

float Text::PreferredWidth() const {
    if (text.empty()) return 0;
    const FontMetrics& metrics = FontMetrics::Current();
    float widest = 0;
    for (const std::string& line : metrics.WrapLines(text, fontSize, std::numeric_limits<float>::infinity()))
        widest = std::max(widest, metrics.MeasureLine(line, fontSize).x);
    return widest;
}

float Text::PreferredHeight() const {
    if (text.empty()) return 0;
    return static_cast<float>(Lines().size()) * FontMetrics::Current().LineHeight(fontSize);
}

std::vector<std::string> Text::VisibleLines() const {
    if (text.empty()) return {};
    std::vector<std::string> lines = Lines();
    if (verticalOverflow == VerticalOverflow::Truncate) {
        const float lineHeight = FontMetrics::Current().LineHeight(fontSize);
        const float height = GetRect().height;
        const auto fitting = static_cast<size_t>(std::max(0.0f, std::floor((height + FIT_SLACK) / lineHeight)));
        if (lines.size() > fitting) lines.resize(fitting);
    }
    return lines;
}

void Text::PopulateMesh(DrawList& list, const DrawContext& context) const {
    const std::vector<std::string> lines = VisibleLines();
    if (lines.empty()) return;
    std::string shown;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) shown += '\n';
        shown += lines[i];
    }
    Vec2 corners[4];
    context.Corners(context.rect, corners);
    const RectF box = RectF::Bounds(corners, 4);
    list.AddText(std::move(shown), box.x, box.y, box.width, box.height, fontSize * context.Scale(), context.color,
                 alignment, horizontalOverflow == HorizontalOverflow::Wrap);
}

LayoutSizeValues Text::LayoutSizesAlong(int axis) const {
    return {0, axis == 0 ? PreferredWidth() : PreferredHeight(), -1};
}

}  // namespace engine
