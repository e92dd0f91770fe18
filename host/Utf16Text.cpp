/*
 * Converts text one code point at a time, so every character passes through a single char32_t on
 * its way between the encodings. Utf8ToUtf16 pulls code points with NextCodePoint and writes
 * units; Utf16ToUtf8 joins surrogate pairs and writes bytes with AppendUtf8. Both loops move
 * forward on every pass, so bad input costs a replacement character and cannot stall them.
 */
#include "host/Utf16Text.h"

#include <cstdint>

namespace Pim {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// The next code point of UTF-8 text at `at`, which it advances; U+FFFD for a malformed sequence.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    // The caller must pass at below text.size(). The lead byte is consumed before it is judged,
    // which keeps the caller's loop advancing on bad input.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t code = 0;
    // The smallest code that needs this many bytes: C0 80 decodes to 0, which is below 0x80 and so
    // is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return REPLACEMENT;
    }
    for (int i = 0; i < length; ++i) {
        if (at >= text.size()) return REPLACEMENT;
        const auto next = static_cast<unsigned char>(text[at]);
        // The offending byte is not consumed, so it is read again as a lead: C3 41 gives U+FFFD
        // and then "A".
        if ((next & 0xC0) != 0x80) return REPLACEMENT;
        code = (code << 6) | (next & 0x3F);
        ++at;
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return REPLACEMENT;
    return code;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const char32_t code = NextCodePoint(text, at);
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // U+1F600 has the offset 0xF600, which splits into 0x3D and 0x200 and gives the pair
            // D83D DE00.
            const char32_t offset = code - 0x10000;
            out += static_cast<char16_t>(0xD800 + (offset >> 10));
            out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // A unit takes at most three bytes, and a pair takes four for its two units, so the string
    // never outgrows this.
    out.reserve(text.size() * 3);
    for (size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
            text[at + 1] <= 0xDFFF) {
            const char32_t high = unit - 0xD800;
            const char32_t low = text[++at] - 0xDC00;
            AppendUtf8(out, 0x10000 + (high << 10) + low);
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, REPLACEMENT);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace Pim
