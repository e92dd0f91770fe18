#pragma once

#include "engine/core/Object.h"
#include "frame/text/LanguageChangeCallbacks.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}  // namespace engine

namespace Pim {

// What the text components share: the id shown, its format arguments, and filling a text element with
// the looked-up text. Each component says which service looks the id up and which element shows it.
class LocalizedText {
public:
    // The id to show; empty leaves the text element as the template made it.
    std::string normalID;
    // The id last looked up.
    std::string textId;
    // Arguments of the text's "{0}", "{1}", ... items; without them the text is shown as it is.
    std::optional<std::vector<std::string>> formatArgs;

    // Shows another id without format arguments.
    void ChangeNormalId(const std::string& id);
    void ChangeNormalId(const std::string& id, std::vector<std::string> args);
    void SetFormatText(std::vector<std::string> args);
    // Shows the text of normalID, formatted with formatArgs when they are set. A text that cannot be
    // formatted is shown as it is, with a warning.
    void Refresh();

    LocalizedText(const LocalizedText&) = delete;
    LocalizedText& operator=(const LocalizedText&) = delete;

protected:
    LocalizedText() = default;
    virtual ~LocalizedText() = default;

    // The text of an id in the component's service.
    virtual std::string Lookup(const std::string& id) const = 0;
    // The callbacks the component's service raises when its language changes.
    virtual LanguageChangeCallbacks& Callbacks() const = 0;
    // The element that shows the text, or nullptr.
    virtual engine::Text* Target() = 0;
    // The component's type name, for log lines.
    virtual std::string_view Kind() const = 0;

    // Adds the refresh to the service's callbacks, tied to the component, and refreshes at once; the
    // component calls it when it is enabled.
    void Listen(const engine::Object& component);
    // Takes the refresh out again; the component calls it when it is disabled.
    void StopListening();

private:
    LanguageChangeCallbacks::Handle listening;
};

// A text component of the module's own texts (LanguageManager): an audit-mode id is kept beside the
// id shown, and never looked up.
class HostLocalizedText : public LocalizedText {
public:
    std::string auditModeId;

    void ChangeAuditModeId(const std::string& id);
    void ChangeAuditModeId(const std::string& id, std::vector<std::string> args);

protected:
    std::string Lookup(const std::string& id) const override;
    LanguageChangeCallbacks& Callbacks() const override;
};

}  // namespace Pim
