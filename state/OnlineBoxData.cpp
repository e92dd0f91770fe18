/*
 * Lists the members of the star box record under their stored names, with the bounds the numbers
 * are clamped to on read.
 */
#include "state/OnlineBoxData.h"

#include "engine/template/ContainerCodecs.h"
#include "state/StoredTime.h"

const engine::FieldSet<OnlineBoxData>& OnlineBoxData::Fields() {
    // Clamp applies to the member added just before it, so record, added last, gets no bounds for
    // its counters here.
    static const auto fields = engine::FieldSet<OnlineBoxData>()
                                   .Add("gears", &OnlineBoxData::gears)
                                   .Clamp(0, Pim::MAX_STORED_COUNT)
                                   .Add("gameTimes", &OnlineBoxData::gameTimes)
                                   .Clamp(0, Pim::MAX_STORED_COUNT)
                                   .Add("lastTime", &OnlineBoxData::lastTime)
                                   .Clamp(Pim::StampBounds())
                                   .Add("record", &OnlineBoxData::record);
    return fields;
}
