#pragma once

#include <cstdint>

namespace engine {

// The per-row arithmetic of scratching: stamps and recomposing run over every cell under the brush
// on every touch move, so they take sixteen cells at a time where the processor has vector
// instructions for it, and stay free of divisions and branches.
namespace scratch_rows {

// v / 255 rounded to the nearest, for v up to 255 × 255.
constexpr uint32_t Div255(uint32_t v) { return ((v + 127) * 0x8081u) >> 23; }

// Erases n cells by a brush row: each cell m becomes Div255(m × (255 − a)). Returns the sum of
// what was removed; countedRemoved (when counted is given) receives the sum over the cells whose
// counted byte is 1 (counted bytes are 0 or 1).
uint32_t EraseRow(uint8_t* cells, const uint8_t* brush, const uint8_t* counted, int n,
                  uint32_t& countedRemoved);

// Writes n texture pixels from mask cells: the cover pixel (opaque white without a cover) with its
// alpha times m / 255.
void ComposeRow(uint32_t* out, const uint8_t* mask, const uint32_t* cover, int n);

}  // namespace scratch_rows
}  // namespace engine
