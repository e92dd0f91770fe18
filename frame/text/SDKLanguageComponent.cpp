/*
 * Ties a component set up from a template to the shared filling in LocalizedText, supplying the
 * SDK service's lookup, its callbacks and the element to fill. Enabling it listens and refreshes.
 * Disabling it takes the callback out, so a language change in between shows only at the next
 * refresh.
 */
#include "frame/text/SDKLanguageComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Text.h"
#include "frame/text/LanguagesTool.h"

#include <vector>

namespace Pim {

void SDKLanguageComponent::Register() {
    // formatArgs needs a setter because the field is an optional while the template supplies a
    // plain list; even an empty list then counts as set.
    engine::ComponentTypes::Register<SDKLanguageComponent>(
        "SDKLanguageComponent",
        engine::FieldSet<SDKLanguageComponent>()
            .Add("normalID", &SDKLanguageComponent::normalID)
            .Setter<std::vector<std::string>>(
                "formatArgs", [](SDKLanguageComponent& component,
                                 std::vector<std::string> args) { component.formatArgs = std::move(args); })
            .Add("uiText", &SDKLanguageComponent::uiText));
}

void SDKLanguageComponent::Awake() {
    if (!uiText) uiText = Owner().GetComponent<engine::Text>();
    if (!uiText) engine::Log::Error("SDKLanguageComponent: no text element on \"" + Owner().Name() + "\"");
}

void SDKLanguageComponent::OnEnable() { Listen(*this); }

void SDKLanguageComponent::Start() { Refresh(); }

void SDKLanguageComponent::OnDisable() { StopListening(); }

std::string SDKLanguageComponent::Lookup(const std::string& id) const {
    return LanguagesTool::Instance().GetText(id);
}

LanguageChangeCallbacks& SDKLanguageComponent::Callbacks() const {
    return LanguagesTool::Instance().changeCallback;
}

engine::Text* SDKLanguageComponent::Target() {
    // Searched again while the reference is empty, so a refresh that comes before Awake can still
    // find the element.
    if (!uiText) uiText = Owner().GetComponent<engine::Text>();
    return uiText.Get();
}

}  // namespace Pim
