#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/text/LocalizedText.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}  // namespace engine

namespace Pim {

// Fills the text element on its object (uiText) with a text of the SDK text service (LanguagesTool) by
// id, whenever it is enabled, first becomes active, its id or arguments change, or the SDK language
// changes.
class SDKLanguageComponent : public engine::Component, public LocalizedText {
public:
    // The text element shown; a template may name it, else the one on the same object.
    engine::Ref<engine::Text> uiText;

    static void Register();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    std::string Lookup(const std::string& id) const override;
    LanguageChangeCallbacks& Callbacks() const override;
    engine::Text* Target() override;
    std::string_view Kind() const override { return "SDKLanguageComponent"; }
};

}  // namespace Pim
