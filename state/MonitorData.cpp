/*
 * Declares the two stored members of the day monitor's record, both clamped on read to
 * RecentTimeBounds, so a stamp outside them becomes the nearer bound.
 */
#include "state/MonitorData.h"

#include "state/StoredTime.h"

namespace Pim {

const engine::FieldSet<MonitorData>& MonitorData::Fields() {
    static const auto fields = engine::FieldSet<MonitorData>()
                                   .Add("bornTime", &MonitorData::bornTime)
                                   .Clamp(RecentTimeBounds())
                                   .Add("lastLoginTime", &MonitorData::lastLoginTime)
                                   .Clamp(RecentTimeBounds());
    return fields;
}

}  // namespace Pim
