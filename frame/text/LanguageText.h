#pragma once

#include "engine/ui/Text.h"
#include "frame/text/LocalizedText.h"

#include <string_view>

namespace Pim {

// A text element that shows a text of the module's own service (LanguageManager) by id, refreshed
// whenever it is enabled, first becomes active, or its id or arguments change. With an empty id it
// shows the text its template gave it.
class LanguageText : public engine::Text, public HostLocalizedText {
public:
    static void Register();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    engine::Text* Target() override { return this; }
    std::string_view Kind() const override { return "LanguageText"; }
};

}  // namespace Pim
