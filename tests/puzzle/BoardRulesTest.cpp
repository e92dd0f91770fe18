/*
 * Checks the board rules as functions over a plain grid, with no scene or clock. Boards are drawn
 * as text, turned into grids and handed to a rule, whose answer names cells by index, counted row
 * by row from the top left. Rules that move elements also change the grid in place, so it is
 * turned back into text and compared too. Lists are compared in order, so the order of layers,
 * moves and cleared cells is fixed here as well.
 */
#include "puzzle/BoardRules.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace Quillon::Game::Common;

namespace {

// Rows from the top: '.' no element, '1'…'6' colours, 'E' empty block, 'S' stone, 'o' ball,
// 'C' collectable, 'B' booster.
BoardGrid Grid(const std::vector<std::string>& rows) {
    BoardGrid grid;
    grid.height = static_cast<int>(rows.size());
    // The width comes from the first row alone, so the rows of a drawing must be equally long;
    // otherwise the cell count no longer equals width times height.
    grid.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const std::string& row : rows) {
        for (char c : row) {
            CellKind kind = CellKind::Nothing;
            // The cast needs the six colours to be the first values of CellKind, in order: '3'
            // gives 2, and Rows adds that 2 to '1' again.
            if (c >= '1' && c <= '6') kind = static_cast<CellKind>(c - '1');
            else if (c == 'E') kind = CellKind::EmptyBlock;
            else if (c == 'S') kind = CellKind::Stone;
            else if (c == 'o') kind = CellKind::Ball;
            else if (c == 'C') kind = CellKind::Collectable;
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
            else if (kind == CellKind::Collectable) row += 'C';
            else if (kind == CellKind::Booster) row += 'B';
            else row += '.';
        }
        rows.push_back(row);
    }
    return rows;
}

using Layers = std::vector<std::vector<int>>;

// A board before a rule that moves elements, the board after it and the moves it made.
struct MoveCase {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::vector<Move> moves;
};

// Each case gets a new grid, and the rule has to run before Rows reads it, because the rule itself
// carries out the moves it returns.
void ExpectMoves(std::span<const MoveCase> cases, std::vector<Move> (*rule)(BoardGrid&)) {
    for (const MoveCase& c : cases) {
        BoardGrid grid = Grid(c.before);
        EXPECT_EQ(rule(grid), c.moves) << c.what;
        EXPECT_EQ(Rows(grid), c.after) << c.what;
    }
}

// The first layer is the seed, and each later one holds the unvisited neighbours of the layer
// before, looked up above, below, left, right. On the two by two square, cell 0 finds 2 below and
// then 1 to its right, hence {2, 1}.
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

// Most cells of a solid block can be reached along several paths. Each of the 40 must still be
// listed once, or a clear would score and remove it twice.
TEST(BoardRulesTest, ABigGroupHoldsEachBlockOnce) {
    const BoardGrid grid = Grid({"1111111111", "1111111111", "1111111111", "1111111111"});
    std::vector<int> seen(40, 0);
    for (const auto& layer : GroupLayers(grid, 13))
        for (int cell : layer) ++seen[static_cast<size_t>(cell)];
    EXPECT_EQ(seen, std::vector<int>(40, 1));
}

// Working from the bottom up keeps each target free: in the tall column 3 drops to the floor, then
// 2 lands on it, then 1. A stone splits its column into parts that fall separately, while an empty
// block is passed over.
TEST(BoardRulesTest, GravityLetsElementsFallColumnByColumnFromTheBottomUp) {
    const MoveCase cases[] = {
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
    ExpectMoves(cases, GravityMoves);
}

// Each empty column is closed in a pass of its own, from the right. With columns 1 and 2 empty on
// a board four wide, cell 7 goes to 6 and then to 5, so one block appears in two moves.
TEST(BoardRulesTest, EmptyColumnsCloseTowardsTheLeft) {
    const MoveCase cases[] = {
        {"two adjacent empty columns", {"1..2", "1..3"}, {"12..", "13.."}, {{7, 6}, {3, 2}, {6, 5}, {2, 1}}},
        {"an empty last column stays", {"1.", "1."}, {"1.", "1."}, {}},
        {"a column with only an empty block is not empty", {"E.1", "..2"}, {"E1.", ".2."}, {{5, 4}, {2, 1}}},
        {"an empty block of a shifting column stays", {"..E", "..1"}, {"..E", "1.."}, {{5, 4}, {4, 3}}},
        {"nothing to close", {"12", "34"}, {"12", "34"}, {}},
    };
    ExpectMoves(cases, LeftShiftMoves);
}

// Narrower than GroupLayers: two touching stones form layers there, but do not count here as a
// group that keeps a level going.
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

// Each term is truncated before it is added. Three fives on six columns give 7 + 15 + 22 = 44,
// whereas truncating the whole sum, 30 times one and a half, would give 45.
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

// The square is cut by column as well as by row: cell 7 ends its row on a board four wide, so cell
// 8, the next index, is not its neighbour.
TEST(BoardRulesTest, ABombClearsItsSquareOnTheBoardButEmptyBlocksAndCollectables) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int bomb;
        std::vector<int> cells;
    };
    const std::vector<std::string> full{"1234", "2345", "3451", "4512"};
    const Case cases[] = {
        {"the middle: row by row from the top left", full, 5, {0, 1, 2, 4, 5, 6, 8, 9, 10}},
        {"the top left corner", full, 0, {0, 1, 4, 5}},
        {"the bottom right corner", full, 15, {10, 11, 14, 15}},
        {"the left edge", full, 8, {4, 5, 8, 9, 12, 13}},
        {"the right edge does not wrap to the next row", full, 7, {2, 3, 6, 7, 10, 11}},
        {"empty blocks, collectables and empty cells stay", {"E1C", "2.3", "oSB"}, 4, {1, 3, 5, 6, 7, 8}},
        {"a bomb on an empty cell still clears around it", {"11", ".1"}, 2, {0, 1, 3}},
        {"off the board", full, 16, {}},
        {"before the board", full, -1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(BombCells(Grid(c.rows), c.bomb), c.cells) << c.what;
}

// Blocks are collected column by column from the left, each from the bottom, and placed row by row
// from the bottom left. In the first case the 1s are met at 4, 2, 5, 1 and go to 4, 5, 2, 3. A
// block that keeps its cell is still listed, as {4, 4}.
TEST(BoardRulesTest, TheChangeAllRegroupsTheBlocksByKindFromTheBottomLeftMostFirst) {
    const MoveCase cases[] = {
        {"the most numerous kind first, filling rows from the bottom left",
         {"21", "12", "11"},
         {"22", "11", "11"},
         {{4, 4}, {2, 5}, {5, 2}, {1, 3}, {0, 0}, {3, 1}}},
        {"among equal counts the kind met first, columns from the left and each from the bottom",
         {"12", "21"},
         {"11", "22"},
         {{2, 2}, {1, 3}, {0, 0}, {3, 1}}},
        {"empty blocks and boosters stay; the rest fill around them",
         {"1E2", "2B1"},
         {"1E1", "2B2"},
         {{3, 3}, {2, 5}, {0, 0}, {5, 2}}},
        {"stones, balls and collectables are regrouped as kinds of their own",
         {"So", "CS"},
         {"Co", "SS"},
         {{0, 2}, {3, 3}, {2, 0}, {1, 1}}},
        {"a hole is filled like any cell the blocks left",
         {"11", ".2"},
         {"2.", "11"},
         {{0, 2}, {1, 3}, {3, 0}}},
        {"nothing to regroup", {"EB", ".."}, {"EB", ".."}, {}},
    };
    ExpectMoves(cases, ChangeAllMoves);
}

// The size asks for nine cells and there are two, so an index inside the board can lie outside the
// vector. The two cells match, so a rule that skipped the size check could report a group.
TEST(BoardRulesTest, AGridWhoseCellsDoNotFitItsSizeIsLeftAlone) {
    BoardGrid grid{3, 3, {CellKind::Colour1, CellKind::Colour1}};
    EXPECT_TRUE(GroupLayers(grid, 0).empty());
    EXPECT_TRUE(GravityMoves(grid).empty());
    EXPECT_TRUE(LeftShiftMoves(grid).empty());
    EXPECT_FALSE(HasAnyGroup(grid));
    EXPECT_TRUE(BombCells(grid, 0).empty());
    EXPECT_TRUE(ChangeAllMoves(grid).empty());
}

}  // namespace
