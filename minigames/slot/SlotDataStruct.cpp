#include "minigames/slot/SlotDataStruct.h"

#include "engine/template/Codec.h"

#include <climits>

namespace Pim {

// Counts below 0 cannot come from the rules; a stored one is an error and keeps the default.
const engine::FieldSet<SlotDataStruct>& SlotDataStruct::Fields() {
    using D = SlotDataStruct;
    static const auto fields = engine::FieldSet<D>()
                                   .Add("spinTimes", &D::spinTimes)
                                   .Range(0, INT_MAX)
                                   .Add("needWatchVideo", &D::needWatchVideo)
                                   .Add("spinCd", &D::spinCd)
                                   .Range(0, INT_MAX)
                                   .Add("guarantee", &D::guarantee)
                                   .Range(0, INT_MAX);
    return fields;
}

}  // namespace Pim
