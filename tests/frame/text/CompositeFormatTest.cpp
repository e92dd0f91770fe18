/*
 * Checks how indexed items such as "{0}" are filled. Tables of formats go through TryFormat, which
 * gives either the filled text or no value and a reason, so accepted and refused input are tested
 * by the same call. The last test covers FormatOrKeep, which turns a refusal into the unchanged
 * format and a logged warning.
 */
#include "frame/text/CompositeFormat.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pim::CompositeFormat;

struct FilledCase {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
};

TEST(CompositeFormatTest, ItemsAreFilledBracesUnescapedAndAlignmentsPadded) {
    // Doubled braces are read before items, so "{{{0}}}" is a literal brace, the item and a
    // literal brace. The alignment is a least width: "ab" in 5 gets three spaces, before it when
    // positive and after it when negative, while "abc" in 1 is not cut. Width counts characters
    // and not UTF-8 bytes, so two Chinese characters in 4 get two spaces. A format string after
    // the colon leaves the argument as it is, and braces inside an argument are not read again.
    const std::vector<FilledCase> cases = {
        {"", {}, ""},
        {"plain text", {}, "plain text"},
        {"{0}", {"x"}, "x"},
        {"You won {0} coins", {"120"}, "You won 120 coins"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}{0}", {"ab"}, "ababab"},
        {"unused arguments {0}", {"1", "2", "3"}, "unused arguments 1"},
        {"no items, arguments ignored", {"1"}, "no items, arguments ignored"},
        {"{{0}} is literal", {}, "{0} is literal"},
        {"{{{0}}}", {"x"}, "{x}"},
        {"}}{{", {}, "}{"},
        {"[{0,5}]", {"ab"}, "[   ab]"},
        {"[{0,-5}]", {"ab"}, "[ab   ]"},
        {"[{0, 4 }]", {"ab"}, "[  ab]"},
        {"[{0,1}]", {"abc"}, "[abc]"},
        {"[{0,4}]", {"中文"}, "[  中文]"},
        {"{0:N2}", {"3.5"}, "3.5"},
        {"{0,6:0.00}|", {"1.25"}, "  1.25|"},
        {"{0 }", {"x"}, "x"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"{0}", {""}, ""},
        {"{0}", {"{1}"}, "{1}"},
        {"加载中 {0}%", {"33.33"}, "加载中 33.33%"},
    };
    for (const FilledCase& c : cases) {
        std::string why;
        const auto filled = CompositeFormat::TryFormat(c.format, c.args, &why);
        // Stops the test before the empty result would be dereferenced below.
        ASSERT_TRUE(filled.has_value()) << c.format << ": " << why;
        EXPECT_EQ(*filled, c.expected) << c.format;
    }
}

struct RefusedCase {
    const char* format;
    std::vector<std::string> args;
    const char* reason;
};

TEST(CompositeFormatTest, MalformedItemsAndMissingArgumentsAreRefusedWithTheReason) {
    // Positions count from zero and name the opening brace of the item: in "open {" it is at 5. An
    // index or alignment must be below 1000000, and a number of twenty digits is refused with the
    // same reason instead of wrapping round to a small one.
    const std::vector<RefusedCase> cases = {
        {"{0}", {}, "argument {0} is missing (0 given)"},
        {"{0} and {2}", {"a", "b"}, "argument {2} is missing (2 given)"},
        {"open {", {}, "the format item at 5 has no index"},
        {"{0", {"a"}, "the format item at 0 is not closed"},
        {"{}", {"a"}, "the format item at 0 has no index"},
        {"{x}", {"a"}, "the format item at 0 has no index"},
        {"{ 0}", {"a"}, "the format item at 0 has no index"},
        {"{-1}", {"a"}, "the format item at 0 has no index"},
        {"{0x}", {"a"}, "the format item at 0 is not closed"},
        {"{0,}", {"a"}, "the format item at 0 has no alignment"},
        {"{0,-}", {"a"}, "the format item at 0 has no alignment"},
        {"{0,x}", {"a"}, "the format item at 0 has no alignment"},
        {"{0:N2", {"a"}, "the format item at 0 is not closed"},
        {"{0:{1}}", {"a", "b"}, "the format item at 0 has a '{' in its format string"},
        {"close }", {}, "an unmatched '}' at 6"},
        {"}", {}, "an unmatched '}' at 0"},
        {"{1000000}", {"a"}, "the format item at 0 has no index below 1000000"},
        {"{99999999999999999999}", {"a"}, "the format item at 0 has no index below 1000000"},
        {"{0,1000000}", {"a"}, "the format item at 0 has no alignment below 1000000"},
    };
    for (const RefusedCase& c : cases) {
        std::string why;
        EXPECT_FALSE(CompositeFormat::TryFormat(c.format, c.args, &why).has_value()) << c.format;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the reason may go on after the expected words.
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << c.format << ": " << why;
    }
}

TEST(CompositeFormatTest, TheLargestAlignmentPadsToItsWidth) {
    // One below the limit: 999998 spaces and then the single character.
    const auto filled = CompositeFormat::TryFormat("{0,999999}", std::vector<std::string>{"x"});
    ASSERT_TRUE(filled.has_value());
    EXPECT_EQ(filled->size(), 999999u);
    EXPECT_EQ(filled->back(), 'x');
}

using CompositeFormatLogTest = testing_support::ModuleTest;

TEST_F(CompositeFormatLogTest, AFormatThatCannotBeFilledIsKeptWithAWarningNamingWhoseItIs) {
    const std::vector<std::string> none;
    EXPECT_EQ(CompositeFormat::FormatOrKeep("Win {0} coins", none, "The text \"20005\""), "Win {0} coins");
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "The text \"20005\" is shown unformatted: argument {0} is missing (0 given)"});
    // Cleared so that the empty log at the end speaks for the second call alone.
    Log().Clear();
    const std::vector<std::string> one = {"7"};
    EXPECT_EQ(CompositeFormat::FormatOrKeep("Win {0} coins", one, "The text \"20005\""), "Win 7 coins");
    EXPECT_TRUE(Log().Lines().empty());
}

}  // namespace
