#include "puzzle/BoardRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillon::Game::Common;

namespace {

// Rows from the top: '.' no element, '1'…'6' colours, 'E' empty block, 'S' stone, 'o' ball,
// 'B' booster.
BoardGrid Grid(const std::vector<std::string>& rows) {
    BoardGrid grid;
    grid.height = static_cast<int>(rows.size());
    grid.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const std::string& row : rows) {
        for (char c : row) {
            CellKind kind = CellKind::Nothing;
            if (c >= '1' && c <= '6') kind = static_cast<CellKind>(c - '1');
            else if (c == 'E') kind = CellKind::EmptyBlock;
            else if (c == 'S') kind = CellKind::Stone;
            else if (c == 'o') kind = CellKind::Ball;
            else if (c == 'B') kind = CellKind::Booster;
            grid.cells.push_back(kind);
        }
    }
    return grid;
}

std::vector<std::string> Rows(const BoardGrid& grid) {
    std::vector<std::string> rows;
    for (int y = 0; y < grid.height; ++y) {
        std::string row;
        for (int x = 0; x < grid.width; ++x) {
            const CellKind kind = grid.At(x, y);
            if (IsColourCell(kind)) row += static_cast<char>('1' + static_cast<int>(kind));
            else if (kind == CellKind::EmptyBlock) row += 'E';
            else if (kind == CellKind::Stone) row += 'S';
            else if (kind == CellKind::Ball) row += 'o';
            else if (kind == CellKind::Booster) row += 'B';
            else row += '.';
        }
        rows.push_back(row);
    }
    return rows;
}

using Layers = std::vector<std::vector<int>>;

TEST(BoardRulesTest, AGroupComesInLayersByDistanceFromTheTappedBlock) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int seed;
        Layers layers;
    };
    const Case cases[] = {
        {"a pair", {"11"}, 1, {{1}, {0}}},
        {"a lone block", {"12", "21"}, 0, {}},
        {"a diagonal neighbour does not match", {"1.", ".1"}, 0, {}},
        {"an L of five from its end", {"1..", "1..", "111"}, 0, {{0}, {3}, {6}, {7}, {8}}},
        {"an L of five from its corner", {"1..", "1..", "111"}, 6, {{6}, {3, 7}, {0, 8}}},
        {"a square: above, below, left, right", {"11", "11"}, 0, {{0}, {2, 1}, {3}}},
        {"blocks of other colours bound the group", {"112", "221"}, 0, {{0}, {1}}},
        {"any block kind matches its own kind", {"SS"}, 0, {{0}, {1}}},
        {"balls", {"o", "o"}, 1, {{1}, {0}}},
        {"boosters never match", {"BB"}, 0, {}},
        {"an empty cell has no group", {"..", "11"}, 0, {}},
        {"outside the board", {"11"}, 2, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupLayers(Grid(c.rows), c.seed), c.layers) << c.what;
}

TEST(BoardRulesTest, ABigGroupHoldsEachBlockOnce) {
    const BoardGrid grid = Grid({"1111111111", "1111111111", "1111111111", "1111111111"});
    std::vector<int> seen(40, 0);
    for (const auto& layer : GroupLayers(grid, 13))
        for (int cell : layer) ++seen[static_cast<size_t>(cell)];
    EXPECT_EQ(seen, std::vector<int>(40, 1));
}

TEST(BoardRulesTest, GravityLetsElementsFallColumnByColumnFromTheBottomUp) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::vector<Move> moves;
    };
    const Case cases[] = {
        {"a tall column with gaps",
         {"1", "2", ".", "3", ".", "."},
         {".", ".", ".", "1", "2", "3"},
         {{3, 5}, {1, 4}, {0, 3}}},
        {"a block above a stone stays, the one below falls",
         {"1", "S", "2", "."},
         {"1", "S", ".", "2"},
         {{2, 3}}},
        {"a stone in the air never falls", {"S", ".", "."}, {"S", ".", "."}, {}},
        {"an empty block stays and what is above falls past it", {"1", "E", "."}, {".", "E", "1"}, {{0, 2}}},
        {"columns left to right", {"12", ".."}, {"..", "12"}, {{0, 2}, {1, 3}}},
        {"boosters fall too", {"B", "."}, {".", "B"}, {{0, 1}}},
    };
    for (const Case& c : cases) {
        BoardGrid grid = Grid(c.before);
        EXPECT_EQ(GravityMoves(grid), c.moves) << c.what;
        EXPECT_EQ(Rows(grid), c.after) << c.what;
    }
}

TEST(BoardRulesTest, EmptyColumnsCloseTowardsTheLeft) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::vector<Move> moves;
    };
    const Case cases[] = {
        {"two adjacent empty columns", {"1..2", "1..3"}, {"12..", "13.."}, {{7, 6}, {3, 2}, {6, 5}, {2, 1}}},
        {"an empty last column stays", {"1.", "1."}, {"1.", "1."}, {}},
        {"a column with only an empty block is not empty", {"E.1", "..2"}, {"E1.", ".2."}, {{5, 4}, {2, 1}}},
        {"an empty block of a shifting column stays", {"..E", "..1"}, {"..E", "1.."}, {{5, 4}, {4, 3}}},
        {"nothing to close", {"12", "34"}, {"12", "34"}, {}},
    };
    for (const Case& c : cases) {
        BoardGrid grid = Grid(c.before);
        EXPECT_EQ(LeftShiftMoves(grid), c.moves) << c.what;
        EXPECT_EQ(Rows(grid), c.after) << c.what;
    }
}

TEST(BoardRulesTest, ABoardHasAGroupWhenTwoColourBlocksOfOneKindTouch) {
    struct Case {
        std::vector<std::string> rows;
        bool group;
    };
    const Case cases[] = {
        {{"12", "21"}, false}, {{"11"}, true},        {{"1", "1"}, true}, {{"1.1"}, false},
        {{"SS"}, false},       {{"BB", "EE"}, false}, {{"oo"}, false},    {{"123", "453", "612"}, true},
        {{"..", ".."}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(HasAnyGroup(Grid(c.rows)), c.group) << c.rows[0];
}

TEST(BoardRulesTest, TheKthClearedElementWeighsKAndSixWideBoardsPayHalfAgainTruncated) {
    struct Case {
        std::vector<int> scores;
        int width;
        int total;
    };
    const Case cases[] = {
        {{5, 5}, 6, 7 + 15},         {{5, 5}, 8, 5 + 10},  {{5, 5, 5, 5}, 10, 5 * 4 * 5 / 2},
        {{5, 5, 5}, 6, 7 + 15 + 22}, {{3, 20}, 8, 3 + 40}, {{}, 6, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClearScore(c.scores, c.width), c.total) << c.scores.size() << " on " << c.width;
}

TEST(BoardRulesTest, AGridWhoseCellsDoNotFitItsSizeIsLeftAlone) {
    BoardGrid grid{3, 3, {CellKind::Colour1, CellKind::Colour1}};
    EXPECT_TRUE(GroupLayers(grid, 0).empty());
    EXPECT_TRUE(GravityMoves(grid).empty());
    EXPECT_TRUE(LeftShiftMoves(grid).empty());
    EXPECT_FALSE(HasAnyGroup(grid));
}

}  // namespace
