/*
 * Names the stored keys of a settlement and the limits each number must keep.
 */
#include "state/UnpaidSettlement.h"

#include "state/UserModel.h"

#include <climits>

const engine::FieldSet<UnpaidSettlement>& UnpaidSettlement::Fields() {
    using S = UnpaidSettlement;
    // The default level 0 lies outside its range, and reward shares the cap of
    // UserModel::IsCreditable, so one within it is not refused for its size.
    static const auto fields = engine::FieldSet<S>()
                                   .Add("level", &S::level)
                                   .Range(1, INT_MAX)
                                   .Add("stars", &S::stars)
                                   .Range(0, 3)
                                   .Add("reward", &S::reward)
                                   .Range(0, Pim::UserModel::MAX_CASH_CREDIT);
    return fields;
}
