#include "frame/text/LanguageManager.h"

#include "frame/text/TextLookup.h"

namespace Pim {

std::string LanguageManager::GetText(const std::string& textID) const { return TextLookup::GetText(textID); }

}  // namespace Pim
