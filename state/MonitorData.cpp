#include "state/MonitorData.h"

namespace Pim {

const engine::FieldSet<MonitorData>& MonitorData::Fields() {
    static const auto fields = engine::FieldSet<MonitorData>()
                                   .Add("bornTime", &MonitorData::bornTime)
                                   .Add("lastLoginTime", &MonitorData::lastLoginTime);
    return fields;
}

}  // namespace Pim
