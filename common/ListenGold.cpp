/*
 * Rolls a number label in a straight line from the value shown to a new total. Changing the total
 * only notes the starting value and the difference, and Update then redraws until the time is up.
 * A difference of zero means the label is at rest.
 */
#include "common/ListenGold.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "frame/util/UnitFormat.h"

#include <algorithm>

namespace Pim {

void ListenGold::Register() {
    engine::ComponentTypes::Register<ListenGold>(
        "ListenGold", engine::FieldSet<ListenGold>().Add("goldText", &ListenGold::goldText));
}

void ListenGold::Awake() {
    if (!goldText) goldText = Owner().GetComponent<engine::Text>();
}

void ListenGold::InitGold(float gold) {
    _isGold = true;
    _totalGold = _curGold = gold;
    Show(gold);
}

void ListenGold::InitUSD(float usd) {
    _isGold = false;
    _totalGold = _curGold = usd;
    Show(usd);
}

void ListenGold::addGold(float gold) {
    _totalGold += gold;
    StartRoll();
}

void ListenGold::setGold() { StartRoll(); }

void ListenGold::StartRoll() {
    // The roll starts from the value on screen: 50 more at 110 of 150 rolls 110 to 200, a
    // difference of 90.
    _curTime = 0;
    _initGold = _curGold;
    _chgGold = _totalGold - _curGold;
}

void ListenGold::Update() {
    if (_chgGold == 0) return;
    _curTime = std::min(_curTime + engine::Time::DeltaTime(), TotalTime);
    // Rolling from 100 to 150 in 0.5 s shows 110 after 0.1 s; a TotalTime of zero skips the
    // division and jumps to the total.
    _curGold = TotalTime > 0 ? _initGold + _chgGold * _curTime / TotalTime : _totalGold;
    Show(_curGold);
    if (_curTime >= TotalTime) _chgGold = 0;
}

void ListenGold::Show(float value) {
    if (engine::Text* label = goldText.Get())
        label->SetText(_isGold ? UnitFormat::ToWholeCoins(value) : UnitFormat::ToCash(value, true));
}

}  // namespace Pim
