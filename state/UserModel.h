#pragma once

#include "engine/core/Signal.h"
#include "frame/util/Singleton.h"
#include "state/MonitorModel.h"
#include "state/UserInfoStruct.h"

#include <string>

namespace Pim {

// The player's wallet. Cash belongs to the host: reading asks the host for the balance, writing
// credits the difference through it, and every cash reward is reported as a "Reward" event. Coins
// are the module's own. Both are kept, with the first-start flag, under "pim_user_data"; every
// change is durable when the call returns. A host call that fails or gives a balance that is not a
// number is an error line: the wallet keeps the balance it knew, and reports nothing. A reward is
// never a debit: a credit that is negative or not a finite number, or a single cash credit above
// MAX_CASH_CREDIT, is refused with an error line naming the reward, and nothing changes.
class UserModel : public MonitorModel, public Singleton<UserModel> {
public:
    // The most cash one reward may credit; a larger amount can only come from a faulty table.
    static constexpr double MAX_CASH_CREDIT = 100;

    UserInfoStruct data;
    // Raised with the new balance after each change; counters on screen listen while they live.
    engine::Signal<double> cashChange;
    engine::Signal<double> coinChange;

    // Reads or creates the record; on the very first start, marks it started and remembers that.
    void Initialize();

    // The host's balance (the last known one when the host cannot say).
    double cash();
    // Credits the difference between value and the last known balance; false when the host refused.
    bool cash(double value);
    double coin() const { return data.coin; }
    void coin(double value);
    // Credits a cash reward and reports it; false (and nothing credited or reported) when the
    // amount is refused or the host refused it.
    bool AddCash(double value, const std::string& modelName, const std::string& rewardName, bool isDouble);
    // Credits a coin reward; false (and nothing credited) when the amount is refused. source names
    // the reward in the error line.
    bool AddCoin(double value, const std::string& source);
    // Whether amount may be credited as a reward: finite, not negative, and for cash at most
    // MAX_CASH_CREDIT. An error line names source and the amount when it may not.
    static bool IsCreditable(double amount, bool cash, const std::string& source);
    // True from the first start of the installation until the process ends.
    bool isNewUser() const { return newUser; }

private:
    friend class SingletonCreator;
    UserModel();
    void Save() const;

    bool newUser = false;
};

}  // namespace Pim
