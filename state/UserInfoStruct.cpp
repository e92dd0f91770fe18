/*
 * Binds the wallet's record to its stored keys, with the same limits for both balances.
 */
#include "state/UserInfoStruct.h"

namespace Pim {

const engine::FieldSet<UserInfoStruct>& UserInfoStruct::Fields() {
    // Clamp acts on the field added before it: a stored cash of 2e12 is read as 1e12, and -5 as 0.
    static const auto fields = engine::FieldSet<UserInfoStruct>()
                                   .Add("cash", &UserInfoStruct::cash)
                                   .Clamp(0, UserInfoStruct::MAX_BALANCE)
                                   .Add("coin", &UserInfoStruct::coin)
                                   .Clamp(0, UserInfoStruct::MAX_BALANCE)
                                   .Add("isNewUser", &UserInfoStruct::isNewUser);
    return fields;
}

}  // namespace Pim
