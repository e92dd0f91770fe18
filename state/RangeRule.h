#pragma once

#include "engine/template/OrderedMap.h"

namespace Pim {

// The range rule of the reward tables: the first row in file order that matches value, where a
// row whose bounds are equal matches every value from that bound up (an open-ended last row) and
// any other row matches its closed range.
template <class Row>
const Row* FirstRowInRange(const engine::OrderedMap<Row>& rows, int value, int Row::*min, int Row::*max) {
    for (const auto& [key, row] : rows) {
        const int low = row.*min;
        const int high = row.*max;
        if (low == high ? value >= low : value >= low && value <= high) return &row;
    }
    return nullptr;
}

}  // namespace Pim
