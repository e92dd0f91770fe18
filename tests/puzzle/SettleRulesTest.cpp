#include "puzzle/SettleRules.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Quillon::Game::Common::SegmentUnder;

// The shipped bar: seven segments of 636 / 7 units edge to edge from -318.
std::array<float, 7> ShippedEdges() {
    std::array<float, 7> edges{};
    for (size_t i = 0; i < edges.size(); ++i) edges[i] = -318.0f + static_cast<float>(i) * (636.0f / 7.0f);
    return edges;
}

TEST(SettleRulesTest, EveryPointerPositionIsUnderExactlyOneSegmentEdgesIncluded) {
    const auto edges = ShippedEdges();
    const float width = 636.0f / 7.0f;
    struct Case {
        float x;
        int segment;
    };
    const Case cases[] = {
        {-400, 0},     {-318, 0}, {-318 + width - 0.01f, 0}, {edges[1], 1}, {edges[3] - 0.01f, 2},
        {edges[3], 3}, {0, 3},    {edges[4] - 0.01f, 3},     {edges[4], 4}, {edges[6], 6},
        {318, 6},      {400, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(SegmentUnder(edges, c.x), c.segment) << "x = " << c.x;
    // A sweep never finds a position between two segments, nor one that falls back to the first.
    int last = 0;
    for (float x = -318; x <= 318; x += 0.25f) {
        const int under = SegmentUnder(edges, x);
        EXPECT_TRUE(under == last || under == last + 1) << "x = " << x;
        last = under;
    }
    EXPECT_EQ(last, 6);
    EXPECT_EQ(SegmentUnder({}, 5), 0);
}

}  // namespace
