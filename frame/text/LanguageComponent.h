#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/text/LocalizedText.h"

#include <string_view>

namespace engine {
class Text;
}  // namespace engine

namespace Pim {

// Fills the text element on its object (uiText) with a text of the module's own service
// (LanguageManager) by id, whenever it is enabled, first becomes active, or its id or arguments change.
class LanguageComponent : public engine::Component, public HostLocalizedText {
public:
    // The text element shown; a template may name it, else the one on the same object.
    engine::Ref<engine::Text> uiText;

    static void Register();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    engine::Text* Target() override;
    std::string_view Kind() const override { return "LanguageComponent"; }
};

}  // namespace Pim
