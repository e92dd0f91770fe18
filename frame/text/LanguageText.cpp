#include "frame/text/LanguageText.h"

#include "engine/template/TemplateFields.h"

#include <string>
#include <vector>

namespace Pim {

void LanguageText::Register() {
    // Every field of the engine's text element first, so a template sets its look and its fallback text.
    const auto text = engine::ComponentTypes::Find("Text");
    auto fields = engine::FieldSet<LanguageText>();
    if (text) fields.Inherit(text->Fields());
    engine::ComponentTypes::Register<LanguageText>(
        "LanguageText", fields.Add("normalID", &LanguageText::normalID)
                            .Add("auditModeId", &LanguageText::auditModeId)
                            .Setter<std::vector<std::string>>(
                                "formatArgs", [](LanguageText& component, std::vector<std::string> args) {
                                    component.formatArgs = std::move(args);
                                }));
}

void LanguageText::OnEnable() {
    engine::Text::OnEnable();
    Listen(*this);
}

void LanguageText::Start() { Refresh(); }

void LanguageText::OnDisable() {
    StopListening();
    engine::Text::OnDisable();
}

}  // namespace Pim
