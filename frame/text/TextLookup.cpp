/*
 * Holds one replaceable lookup function and forwards ids to it, answering with the empty text
 * while none is installed.
 */
#include "frame/text/TextLookup.h"

#include "engine/core/Services.h"

namespace Pim {
namespace {

std::function<std::string(const std::string&)>& Lookup() {
    static std::function<std::string(const std::string&)> lookup;
    static const bool registered = [] {
        // After a service reset, texts read as empty until Install is called again.
        engine::Services::Register("TextLookup", [] { lookup = nullptr; });
        return true;
    }();
    (void)registered;
    return lookup;
}

}  // namespace

std::string TextLookup::GetText(const std::string& textID) {
    return Lookup() ? Lookup()(textID) : std::string();
}

void TextLookup::Install(std::function<std::string(const std::string&)> lookup) {
    Lookup() = std::move(lookup);
}

}  // namespace Pim
