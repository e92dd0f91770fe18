#pragma once

#include <functional>
#include <string>

namespace Pim {

// The host's texts by id, which LanguageManager passes on. The module's boot installs the host
// bridge's lookup; until then every id reads as the empty text.
class TextLookup {
public:
    static std::string GetText(const std::string& textID);
    static void Install(std::function<std::string(const std::string&)> lookup);
};

}  // namespace Pim
