#include "frame/text/LocalizedText.h"

#include "engine/ui/Text.h"
#include "frame/text/CompositeFormat.h"
#include "frame/text/LanguageManager.h"

namespace Pim {

void LocalizedText::ChangeNormalId(const std::string& id) {
    normalID = id;
    formatArgs.reset();
    Refresh();
}

void LocalizedText::ChangeNormalId(const std::string& id, std::vector<std::string> args) {
    normalID = id;
    formatArgs = std::move(args);
    Refresh();
}

void LocalizedText::SetFormatText(std::vector<std::string> args) {
    formatArgs = std::move(args);
    Refresh();
}

void LocalizedText::Refresh() {
    textId = normalID;
    if (normalID.empty()) return;
    engine::Text* text = Target();
    if (!text) return;
    std::string shown = Lookup(normalID);
    if (formatArgs)
        shown = CompositeFormat::FormatOrKeep(shown, *formatArgs,
                                              std::string(Kind()) + ": the text of \"" + normalID + "\"");
    text->SetText(std::move(shown));
}

void LocalizedText::Listen(const engine::Object& component) {
    StopListening();
    // Tied to the component, so never called once it is freed; skipped from its destruction on.
    listening = Callbacks().Add(
        [this, &component] {
            if (!component.IsEnding()) Refresh();
        },
        &component);
    Refresh();
}

void LocalizedText::StopListening() {
    if (!listening) return;
    Callbacks().Remove(listening);
    listening = {};
}

void HostLocalizedText::ChangeAuditModeId(const std::string& id) {
    auditModeId = id;
    formatArgs.reset();
    Refresh();
}

void HostLocalizedText::ChangeAuditModeId(const std::string& id, std::vector<std::string> args) {
    auditModeId = id;
    formatArgs = std::move(args);
    Refresh();
}

std::string HostLocalizedText::Lookup(const std::string& id) const {
    return LanguageManager::Instance().GetText(id);
}

LanguageChangeCallbacks& HostLocalizedText::Callbacks() const {
    return LanguageManager::Instance().changeCallback;
}

}  // namespace Pim
