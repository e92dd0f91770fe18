#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Text.h"
#include "frame/events/EventManager.h"
#include "state/UserModel.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Pim {

// A counter widget of one currency, written once for both kinds: Self gives Amount() (the
// wallet's balance), Format(amount) and CHANGE_EVENT, and names its wallet notification in
// WalletChange(wallet). From the first time it is active until it is destroyed it hears the
// wallet and the event bus, and each time shows the wallet's current amount (the value sent is
// not read); while enabled it is in pools, in order of enabling, and the last one is the target of
// the flights to its currency.
template <class Self>
class CurrencyCounter : public engine::Component {
public:
    // The enabled counters of this kind, in order of enabling; entries of destroyed ones are skipped.
    static inline std::vector<engine::Ref<Self>> pools;

    engine::Ref<engine::SceneObject> icon;
    engine::Ref<engine::Text> lblCount;

    // The icon of the counter enabled last, or nullptr when none of this kind is enabled.
    static engine::SceneObject* GetTarget() {
        std::erase_if(pools, [](const engine::Ref<Self>& counter) { return counter.Ended(); });
        return pools.empty() ? nullptr : pools.back()->icon.Get();
    }

    void OnClickCurrency() {}

    // Shows the wallet's current amount.
    void Refresh() {
        if (engine::Text* label = lblCount.Get()) label->SetText(Self::Format(Self::Amount()));
    }

protected:
    // Registers the component type under name with the fields and method templates bind.
    static void RegisterAs(const std::string& name) {
        engine::ComponentTypes::Register<Self>(
            name, engine::FieldSet<Self>().Add("icon", &Self::icon).Add("lblCount", &Self::lblCount))
            .Method("OnClickCurrency", &Self::OnClickCurrency);
    }

    void Awake() override {
        // Owned by this counter: the wallet drops the listener once the counter is gone.
        Self::WalletChange(UserModel::Instance()).Add([this](double) { Refresh(); }, this);
        EventManager::addEventListener(
            Self::CHANGE_EVENT, [this](const std::any&) { Refresh(); }, this);
        Refresh();
    }

    void OnEnable() override {
        Self* self = static_cast<Self*>(this);
        if (std::find(pools.begin(), pools.end(), self) == pools.end()) pools.emplace_back(self);
    }

    void OnDisable() override { Leave(); }

    void OnDestroy() override {
        Leave();
        EventManager::removeEventListener(Self::CHANGE_EVENT, {}, this);
    }

private:
    void Leave() { std::erase(pools, static_cast<Self*>(this)); }
};

}  // namespace Pim
