/*
 * Declares which members of the puzzle progress record are stored, under which names and within
 * which bounds.
 */
#include "state/LevelData.h"

#include "engine/template/ContainerCodecs.h"

const engine::FieldSet<LevelData>& LevelData::Fields() {
    using D = LevelData;
    // Each Clamp bounds the field added just before it, so the two must stay together: a stored
    // level of 0 becomes 1, and Stars is held to 3,000,000, three for each of 1,000,000 levels.
    // The names are the keys of saved records, so after a rename old records no longer match.
    // unpaidSettles has no bound here; LevelModel::Init drops the entries that pay nothing.
    static const auto fields = engine::FieldSet<D>()
                                   .Add("level", &D::level)
                                   .Clamp(1, D::MAX_LEVEL)
                                   .Add("boxOpen", &D::boxOpen)
                                   .Clamp(0, D::MAX_LEVEL)
                                   .Add("CurStars", &D::CurStars)
                                   .Clamp(0, D::MAX_BOX_STARS)
                                   .Add("Stars", &D::Stars)
                                   .Clamp(0, 3 * D::MAX_LEVEL)
                                   .Add("Booms", &D::Booms)
                                   .Clamp(0, Pim::MAX_STORED_COUNT)
                                   .Add("ChangeBooms", &D::ChangeBooms)
                                   .Clamp(0, Pim::MAX_STORED_COUNT)
                                   .Add("cashReceive", &D::cashReceive)
                                   .Clamp(0, Pim::MAX_STORED_COUNT)
                                   .Add("startTimes", &D::startTimes)
                                   .Clamp(0, Pim::MAX_STORED_COUNT)
                                   .Add("finishTimes", &D::finishTimes)
                                   .Clamp(0, Pim::MAX_STORED_COUNT)
                                   .Add("curPass", &D::curPass)
                                   .Clamp(0, Pim::MAX_STORED_COUNT)
                                   .Add("unpaidSettles", &D::unpaidSettles);
    return fields;
}
