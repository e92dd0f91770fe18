#pragma once

#include <functional>
#include <string>

namespace Pim {

// Texts by id for the frame's own labels ("10043" before the loading percentage). The
// localisation service installs its lookup; until then every id reads as the empty text.
class TextLookup {
public:
    static std::string GetText(const std::string& textID);
    static void Install(std::function<std::string(const std::string&)> lookup);
};

}  // namespace Pim
