#pragma once

#include "engine/template/FieldSet.h"

// The settlement of a won level that is not paid yet, kept in the progress record so that a
// settlement cut short (the app killed before its reward landed) is shown again at the next start.
struct UnpaidSettlement {
    // The level number the win advanced to; it names the settlement.
    int level = 0;
    // The stars earned in the won level.
    int stars = 0;
    // The plain cash reward, in whole cents.
    double reward = 0;

    static const engine::FieldSet<UnpaidSettlement>& Fields();
    bool operator==(const UnpaidSettlement&) const = default;
};
