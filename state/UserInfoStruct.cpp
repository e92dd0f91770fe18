#include "state/UserInfoStruct.h"

namespace Pim {

const engine::FieldSet<UserInfoStruct>& UserInfoStruct::Fields() {
    static const auto fields = engine::FieldSet<UserInfoStruct>()
                                   .Add("cash", &UserInfoStruct::cash)
                                   .Add("coin", &UserInfoStruct::coin)
                                   .Add("isNewUser", &UserInfoStruct::isNewUser);
    return fields;
}

}  // namespace Pim
