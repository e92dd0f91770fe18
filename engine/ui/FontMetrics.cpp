/*
 * Estimates text size from the byte length of each UTF-8 sequence and breaks text into lines.
 * WrapLines measures through the virtual MeasureLine, so a subclass with real font data changes
 * the wrapping too. One shared instance, guarded by a mutex, is returned by Current and replaced
 * by Install.
 */
#include "engine/ui/FontMetrics.h"

#include <mutex>

namespace engine {
namespace {

std::mutex metricsMutex;
// Created on first use and never null, which Current relies on when it dereferences. Callers hold
// metricsMutex.
std::shared_ptr<const FontMetrics>& Installed() {
    static std::shared_ptr<const FontMetrics> metrics = std::make_shared<FontMetrics>();
    return metrics;
}

// Length in bytes of the UTF-8 sequence that starts with lead (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Three bytes or more covers CJK, but also other characters such as the euro sign; accented Latin
// letters take two bytes and count as narrow.
bool IsWide(std::string_view glyph) { return glyph.size() >= 3; }

// Splits text into glyphs (UTF-8 sequences).
std::vector<std::string_view> Glyphs(std::string_view text) {
    std::vector<std::string_view> glyphs;
    for (size_t i = 0; i < text.size();) {
        // The limit matters when text ends in the middle of a sequence: the last glyph is then
        // just the bytes that remain.
        size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        glyphs.push_back(text.substr(i, n));
        i += n;
    }
    return glyphs;
}

}  // namespace

Vec2 FontMetrics::MeasureLine(std::string_view text, float fontSize) const {
    float width = 0;
    // At size 20 a narrow glyph is 11 wide, so "Hi" measures 22 by 24.
    for (std::string_view glyph : Glyphs(text)) width += IsWide(glyph) ? fontSize : fontSize * 0.55f;
    return {width, LineHeight(fontSize)};
}

float FontMetrics::LineHeight(float fontSize) const { return fontSize * 1.2f; }

std::vector<std::string> FontMetrics::WrapLines(std::string_view text, float fontSize, float width) const {
    std::vector<std::string> lines;
    size_t start = 0;
    // The test includes text.size() so that empty text gives one empty line and "a\n" gives "a"
    // and an empty line.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string line;
        std::string word;
        // Moves the pending word onto the line, or starts a new line with it when it does not fit.
        // At size 20 and width 40, "ab " takes 33 and "ab cd" would take 55, so "cd" starts a new
        // line. A word on an empty line is accepted at whatever width, so words are never split.
        auto flushWord = [&] {
            if (word.empty()) return;
            const std::string candidate = line.empty() ? word : line + word;
            if (!line.empty() && MeasureLine(candidate, fontSize).x > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            word.clear();
        };
        for (std::string_view glyph : Glyphs(paragraph)) {
            if (IsWide(glyph)) {
                // Flushing before and after makes each wide glyph a word of its own, so a line can
                // break on either side of it.
                flushWord();
                word = std::string(glyph);
                flushWord();
            } else if (glyph == " ") {
                // The space belongs to the word before it and counts in the width test.
                word += ' ';
                flushWord();
            } else {
                word += glyph;
            }
        }
        flushWord();
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

const FontMetrics& FontMetrics::Current() {
    std::lock_guard lock(metricsMutex);
    return *Installed();
}

void FontMetrics::Install(std::shared_ptr<const FontMetrics> metrics) {
    std::lock_guard lock(metricsMutex);
    // A null argument becomes a fresh estimate, which keeps Installed non-null.
    Installed() = metrics ? std::move(metrics) : std::make_shared<FontMetrics>();
}

}  // namespace engine
