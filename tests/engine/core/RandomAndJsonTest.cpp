/*
 * Pins down two engine basics: that random draws repeat for a given seed and stay in their range,
 * and that JSON keeps its member order and refuses broken or too deeply nested text.
 */
#include "engine/core/Json.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(RandomTest, ASeedReproducesTheSameDrawsAndRangesStayInBounds) {
    Rng a(2024);
    Rng b(2024);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 5000; ++i) {
        const int v = a.Range(3, 8);
        ASSERT_EQ(v, b.Range(3, 8));
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        ++seen[static_cast<size_t>(v - 3)];
        const float f = a.Value();
        ASSERT_EQ(f, b.Value());
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // 5000 draws over five values give 1000 each on average, with a standard deviation of about
    // 28, so 150 is a wide margin.
    for (int count : seen) EXPECT_NEAR(count, 1000, 150);
    // An empty or reversed range gives its lower argument.
    EXPECT_EQ(a.Range(4, 4), 4);
    EXPECT_EQ(a.Range(9, 2), 9);
    Random::Seed(7);
    const int first = Random::Range(0, 1000000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST(JsonTest, KeepsMemberOrderAndRefusesMalformedOrDeepDocuments) {
    auto parsed = ParseJson(R"({"zeta":1,"alpha":{"b":2,"a":3}})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(DumpJson(*parsed), R"({"zeta":1,"alpha":{"b":2,"a":3}})");

    std::string error;
    EXPECT_FALSE(ParseJson("{\"a\":", &error));
    EXPECT_FALSE(error.empty());
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    EXPECT_FALSE(ParseJson(deep, &error));
    EXPECT_EQ(error, "nested deeper than 64 levels");
    // Brackets inside a string add no depth.
    EXPECT_TRUE(
        ParseJson(R"({"text":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})"));
    // The byte 0xFF never occurs in UTF-8 and is written as U+FFFD.
    EXPECT_EQ(DumpJson(Json("bad \xff byte")), "\"bad \xEF\xBF\xBD byte\"");
}

}  // namespace
