#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Pim {

// A number label that rolls: each addition restarts a TotalTime-second linear roll from the value
// shown to the new total, so the label always ends exactly on the total TotalTime after the last
// addition. Coin mode writes UnitFormat::ToCoin, cash mode UnitFormat::ToCash.
class ListenGold : public engine::Component {
public:
    static inline float TotalTime = 0.5f;

    engine::Ref<engine::Text> goldText;

    // Shows gold at once in coin mode; no roll.
    void InitGold(float gold);
    // Shows usd at once in cash mode; no roll.
    void InitUSD(float usd);
    // Adds to the total and rolls to it.
    void addGold(float gold);
    // Rolls to the total without adding.
    void setGold();

    static void Register();

protected:
    void Awake() override;
    void Update() override;

private:
    void StartRoll();
    void Show(float value);

    float _curTime = 0;
    float _chgGold = 0;
    float _curGold = 0;
    float _initGold = 0;
    float _totalGold = 0;
    bool _isGold = false;
};

}  // namespace Pim
