#include "host/Utf16Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16TextTest, EveryPlaneRoundTripsAndMalformedInputBecomesTheReplacementCharacter) {
    for (const char* text : {"", "plain", "计步 · 游戏中心", "😀 𝄞 é", "\xF4\x8F\xBF\xBF"}) {
        EXPECT_EQ(Pim::Utf16ToUtf8(Pim::Utf8ToUtf16(text)), text) << text;
    }
    EXPECT_EQ(Pim::Utf8ToUtf16("😀"), u"\xD83D\xDE00");
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const Case malformed[] = {
        {"a\xffz", u"a\uFFFDz"},          // a byte that starts nothing
        {"\xe4\xb8", u"\uFFFD"},          // a sequence cut short
        {"\xc0\xaf", u"\uFFFD"},          // an overlong form
        {"\xed\xa0\x80", u"\uFFFD"},      // a surrogate written as UTF-8
        {"\xf4\x90\x80\x80", u"\uFFFD"},  // past the last plane
    };
    for (const Case& c : malformed) EXPECT_EQ(Pim::Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Pim::Utf16ToUtf8(u"x\xD800y"), "x\uFFFDy") << "a lone surrogate";
    EXPECT_EQ(Pim::Utf16ToUtf8(std::u16string(1, u'\xDC00')), "\uFFFD");
}

}  // namespace
