#pragma once

#include "engine/template/FieldSet.h"
#include "state/ModelData.h"

#include <cstdint>
#include <map>
#include <string>

// The star box record, "StarBoxModel". A lastTime of 0 means the record was never stamped; the
// model stamps it with the time of its first start. On read the counts are clamped to
// [0, MAX_STORED_COUNT] and lastTime to StampBounds.
struct OnlineBoxData : Pim::ModelData {
    // Online boxes completed today.
    int gears = 0;
    // Card deals played; never reset.
    int gameTimes = 0;
    // The last daily reset, in milliseconds since 1970 UTC.
    int64_t lastTime = 0;
    // Receive counters keyed by the prize id in decimal.
    std::map<std::string, int> record;

    static const engine::FieldSet<OnlineBoxData>& Fields();
};
