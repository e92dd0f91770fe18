/*
 * Works out groups, moves and scores on a grid of cell kinds, with no state beyond the arguments.
 * GravityMoves, LeftShiftMoves and ChangeAllMoves rewrite the grid and return the moves that lead
 * to it, so both describe the same change. GroupLayers, BombCells and HasAnyGroup only read the
 * grid. LargestGroup runs GroupLayers from every cell, and ClearCells empties the cells of layers
 * in that form.
 */
#include "puzzle/BoardRules.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace Quillon::Game::Common {

CellKind CellOfBlock(BlockType type) {
    if (type == BlockType::RandomBlock) return CellKind::Nothing;
    // The cast holds only while both enums share their codes, so a new BlockType needs a CellKind
    // of the same value.
    return static_cast<CellKind>(static_cast<int>(type));
}

std::vector<std::vector<int>> GroupLayers(const BoardGrid& grid, int index) {
    std::vector<std::vector<int>> layers;
    const int count = grid.width * grid.height;
    if (!grid.Valid() || index < 0 || index >= count) return layers;
    const CellKind kind = grid.cells[static_cast<size_t>(index)];
    if (!IsBlockCell(kind)) return layers;
    // Most blocks stand alone: they are told apart before anything is allocated.
    const int seedX = index % grid.width;
    const int seedY = index / grid.width;
    const auto matches = [&](int nx, int ny) { return grid.Inside(nx, ny) && grid.At(nx, ny) == kind; };
    if (!matches(seedX, seedY - 1) && !matches(seedX, seedY + 1) && !matches(seedX - 1, seedY) &&
        !matches(seedX + 1, seedY))
        return layers;

    // matched marks the cells already placed in a layer, while inNext only keeps a cell reached
    // from two sides from entering the same round twice.
    std::vector<char> matched(static_cast<size_t>(count), 0);
    std::vector<char> inNext(static_cast<size_t>(count), 0);
    std::vector<int> layer{index};
    for (;;) {
        std::vector<int> next;
        for (int cell : layer) {
            const int x = cell % grid.width;
            const int y = cell / grid.width;
            const int around[4][2] = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
            for (const auto& [nx, ny] : around) {
                if (!grid.Inside(nx, ny) || grid.At(nx, ny) != kind) continue;
                const int neighbour = nx + ny * grid.width;
                if (inNext[static_cast<size_t>(neighbour)]) continue;
                inNext[static_cast<size_t>(neighbour)] = 1;
                next.push_back(neighbour);
            }
        }
        // The marks are wiped while next still lists each cell marked in this round; the filter
        // below may shorten it.
        for (int cell : next) inNext[static_cast<size_t>(cell)] = 0;
        if (next.empty()) break;
        // The first round needs no filter, since a cell is not its own neighbour. The seed's layer
        // is added only here, once a neighbour is known, so a lone block yields no layers.
        if (!layers.empty()) {
            // In a row of three equal blocks seeded at cell 0, the round from cell 1 finds 0 and
            // 2; 0 is already matched, so the new layer is {2}. The next round finds only 1 and
            // the search ends.
            std::erase_if(next, [&](int cell) { return matched[static_cast<size_t>(cell)] != 0; });
            if (next.empty()) break;
        } else {
            matched[static_cast<size_t>(index)] = 1;
            layers.push_back(layer);
        }
        for (int cell : next) matched[static_cast<size_t>(cell)] = 1;
        layers.push_back(next);
        layer = std::move(next);
    }
    return layers;
}

std::vector<Move> GravityMoves(BoardGrid& grid) {
    std::vector<Move> moves;
    if (!grid.Valid()) return moves;
    for (int x = 0; x < grid.width; ++x) {
        // Bottom up matters: what lies beneath has already fallen when an element is handled. From
        // the top, the upper of two blocks over a gap would drop past the lower one.
        for (int y = grid.height - 1; y >= 0; --y) {
            const CellKind kind = grid.At(x, y);
            if (kind == CellKind::Nothing || kind == CellKind::EmptyBlock) continue;
            int target = -1;
            // The scan starts at the element's own cell, so a stone breaks at once and stays.
            // Otherwise the last empty cell before a stone wins: in a one-wide column of block,
            // empty block, nothing, ball, the block moves from 0 to 2.
            for (int r = y; r < grid.height; ++r) {
                const CellKind below = grid.At(x, r);
                if (below == CellKind::Stone) break;
                if (below == CellKind::Nothing) target = r;
            }
            if (target < 0) continue;
            const int from = x + y * grid.width;
            const int to = x + target * grid.width;
            grid.cells[static_cast<size_t>(to)] = kind;
            grid.cells[static_cast<size_t>(from)] = CellKind::Nothing;
            moves.push_back({from, to});
        }
    }
    return moves;
}

std::vector<Move> LeftShiftMoves(BoardGrid& grid) {
    std::vector<Move> moves;
    if (!grid.Valid()) return moves;
    // Going from the right, the columns beyond c are already closed up when c is looked at. With
    // columns A, empty, empty, B, the elements of B move from column 3 to 2, then from 2 to 1,
    // giving two moves each.
    for (int c = grid.width - 1; c >= 0; --c) {
        bool holdsElement = false;
        for (int row = 0; row < grid.height && !holdsElement; ++row)
            holdsElement = grid.At(c, row) != CellKind::Nothing;
        // The rightmost column is passed over because nothing lies to its right to pull in.
        if (holdsElement || c == grid.width - 1) continue;
        for (int d = c + 1; d < grid.width; ++d) {
            for (int y = grid.height - 1; y >= 0; --y) {
                const int i = d + y * grid.width;
                const CellKind kind = grid.cells[static_cast<size_t>(i)];
                if (kind == CellKind::EmptyBlock) continue;
                // As the board does it: whatever the cell holds, nothing included, replaces its
                // left neighbour.
                grid.cells[static_cast<size_t>(i - 1)] = kind;
                grid.cells[static_cast<size_t>(i)] = CellKind::Nothing;
                if (kind != CellKind::Nothing) moves.push_back({i, i - 1});
            }
        }
    }
    return moves;
}

std::vector<int> BombCells(const BoardGrid& grid, int index) {
    std::vector<int> cells;
    if (!grid.Valid() || index < 0 || index >= grid.width * grid.height) return cells;
    const int x = index % grid.width;
    const int y = index / grid.width;
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            if (!grid.Inside(column, row)) continue;
            const CellKind kind = grid.At(column, row);
            // Stones, balls and boosters do get cleared, and the centre cell goes through the same
            // test as its neighbours.
            if (kind == CellKind::Nothing || kind == CellKind::EmptyBlock || kind == CellKind::Collectable)
                continue;
            cells.push_back(column + row * grid.width);
        }
    }
    return cells;
}

std::vector<Move> ChangeAllMoves(BoardGrid& grid) {
    std::vector<Move> moves;
    if (!grid.Valid()) return moves;
    // The blocks taken, by kind in the order the kinds are first met.
    std::vector<std::pair<CellKind, std::vector<int>>> kinds;
    for (int x = 0; x < grid.width; ++x) {
        for (int y = grid.height - 1; y >= 0; --y) {
            const CellKind kind = grid.At(x, y);
            // Stones, balls and collectables are taken along with the colours; boosters and empty
            // blocks keep their cells.
            if (!IsBlockCell(kind) || kind == CellKind::EmptyBlock) continue;
            auto list =
                std::find_if(kinds.begin(), kinds.end(), [kind](const auto& k) { return k.first == kind; });
            if (list == kinds.end()) list = kinds.insert(kinds.end(), {kind, {}});
            list->second.push_back(x + y * grid.width);
        }
    }
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    // All taken cells are emptied before any is filled, so there are at least as many free cells
    // as blocks and each block finds a place.
    for (const auto& [kind, cells] : kinds)
        for (int cell : cells) grid.cells[static_cast<size_t>(cell)] = CellKind::Nothing;
    auto kind = kinds.begin();
    size_t taken = 0;
    // On a 2 × 2 board with A B above B and nothing, the lists are B {2, 1} and A {0}. Filling
    // from the bottom left gives the moves 2 to 2, 1 to 3 and 0 to 0.
    for (int y = grid.height - 1; y >= 0 && kind != kinds.end(); --y) {
        for (int x = 0; x < grid.width && kind != kinds.end(); ++x) {
            const int to = x + y * grid.width;
            if (grid.cells[static_cast<size_t>(to)] != CellKind::Nothing) continue;
            grid.cells[static_cast<size_t>(to)] = kind->first;
            moves.push_back({kind->second[taken], to});
            if (++taken == kind->second.size()) {
                ++kind;
                taken = 0;
            }
        }
    }
    return moves;
}

bool HasAnyGroup(const BoardGrid& grid) {
    if (!grid.Valid()) return false;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const CellKind kind = grid.At(x, y);
            // Only colours count here: two touching stones form a group for GroupLayers but do not
            // make this true.
            if (!IsColourCell(kind)) continue;
            // Right and below suffice: a pair is found from its upper or left member.
            if (grid.Inside(x + 1, y) && grid.At(x + 1, y) == kind) return true;
            if (grid.Inside(x, y + 1) && grid.At(x, y + 1) == kind) return true;
        }
    }
    return false;
}

int ClearScore(const std::vector<int>& tileScores, int width) {
    long long total = 0;
    long long k = 0;
    for (int score : tileScores) {
        ++k;
        // Truncation is per term, not on the sum: three scores of 5 give terms 5, 10 and 15, which
        // on a six-wide board become 7 + 15 + 22 = 44, not 45. The order of tileScores matters
        // too, as later entries weigh more.
        const long long term = static_cast<long long>(score) * k;
        // The 1.5 of a six-wide board is taken in double precision and truncated towards zero.
        total += width == 6 ? static_cast<long long>(static_cast<double>(term) * 1.5) : term;
    }
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

int AddScore(int levelScore, int clearScore) {
    // The sum is widened first, because adding two ints near INT_MAX would overflow before the
    // clamp could act.
    const long long total = static_cast<long long>(levelScore) + clearScore;
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

// Indices outside the grid are skipped, so layers taken from a larger board do not write past the
// cells.
void ClearCells(BoardGrid& grid, const std::vector<std::vector<int>>& layers) {
    for (const auto& layer : layers)
        for (int cell : layer)
            if (cell >= 0 && static_cast<size_t>(cell) < grid.cells.size())
                grid.cells[static_cast<size_t>(cell)] = CellKind::Nothing;
}

LargestGroupFound LargestGroup(const BoardGrid& grid) {
    LargestGroupFound found;
    size_t bestSize = 0;
    for (int i = 0; i < static_cast<int>(grid.cells.size()); ++i) {
        auto layers = GroupLayers(grid, i);
        size_t size = 0;
        for (const auto& layer : layers) size += layer.size();
        // Every member of a group gives the same size when used as seed, so the strict comparison
        // keeps the group's first cell, and the layers spread from there. Lone blocks have size 0
        // and never replace the default of -1.
        if (size > bestSize) {
            bestSize = size;
            found = {i, std::move(layers)};
        }
    }
    return found;
}

}  // namespace Quillon::Game::Common
