#include "frame/text/LanguageComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Pim {

void LanguageComponent::Register() {
    engine::ComponentTypes::Register<LanguageComponent>(
        "LanguageComponent",
        engine::FieldSet<LanguageComponent>()
            .Add("normalID", &LanguageComponent::normalID)
            .Add("auditModeId", &LanguageComponent::auditModeId)
            .Setter<std::vector<std::string>>(
                "formatArgs", [](LanguageComponent& component,
                                 std::vector<std::string> args) { component.formatArgs = std::move(args); })
            .Add("uiText", &LanguageComponent::uiText));
}

void LanguageComponent::Awake() {
    if (!uiText) uiText = Owner().GetComponent<engine::Text>();
    if (!uiText) engine::Log::Error("LanguageComponent: no text element on \"" + Owner().Name() + "\"");
}

void LanguageComponent::OnEnable() { Listen(*this); }

void LanguageComponent::Start() { Refresh(); }

void LanguageComponent::OnDisable() { StopListening(); }

engine::Text* LanguageComponent::Target() {
    if (!uiText) uiText = Owner().GetComponent<engine::Text>();
    return uiText.Get();
}

}  // namespace Pim
