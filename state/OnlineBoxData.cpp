#include "state/OnlineBoxData.h"

#include "engine/template/ContainerCodecs.h"

const engine::FieldSet<OnlineBoxData>& OnlineBoxData::Fields() {
    static const auto fields = engine::FieldSet<OnlineBoxData>()
                                   .Add("gears", &OnlineBoxData::gears)
                                   .Add("gameTimes", &OnlineBoxData::gameTimes)
                                   .Add("lastTime", &OnlineBoxData::lastTime)
                                   .Add("record", &OnlineBoxData::record);
    return fields;
}
