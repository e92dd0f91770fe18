#pragma once

#include "engine/template/FieldSet.h"
#include "state/ModelData.h"

namespace Pim {

// The wallet's record, "pim_user_data": the last cash balance seen from the host, the coins, and
// whether the first start is still to be completed.
struct UserInfoStruct : ModelData {
    // Both balances are clamped to [0, MAX_BALANCE] on read; cents and coins stay exact below it.
    static constexpr double MAX_BALANCE = 1e12;

    double cash = 0;
    double coin = 0;
    bool isNewUser = true;

    static const engine::FieldSet<UserInfoStruct>& Fields();
};

}  // namespace Pim
