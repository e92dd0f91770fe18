#include "state/LevelData.h"

#include "engine/template/ContainerCodecs.h"

const engine::FieldSet<LevelData>& LevelData::Fields() {
    static const auto fields = engine::FieldSet<LevelData>()
                                   .Add("level", &LevelData::level)
                                   .Add("boxOpen", &LevelData::boxOpen)
                                   .Add("CurStars", &LevelData::CurStars)
                                   .Add("Stars", &LevelData::Stars)
                                   .Add("Booms", &LevelData::Booms)
                                   .Add("ChangeBooms", &LevelData::ChangeBooms)
                                   .Add("cashReceive", &LevelData::cashReceive)
                                   .Add("startTimes", &LevelData::startTimes)
                                   .Add("finishTimes", &LevelData::finishTimes)
                                   .Add("curPass", &LevelData::curPass)
                                   .Add("unpaidSettles", &LevelData::unpaidSettles);
    return fields;
}
