#pragma once

#include "frame/text/LanguageChangeCallbacks.h"
#include "frame/util/Singleton.h"

#include <string>

namespace Pim {

// The module's own text service. It holds no texts: the host decides the language and the wording,
// and every lookup is answered by the host's text of the id, passed through unchanged.
class LanguageManager : public Singleton<LanguageManager> {
public:
    // Nothing to prepare; startup calls it once, before the SDK text service.
    void Initialize() {}
    // The host's text of an id.
    std::string GetText(const std::string& textID) const;

    // Text components keep their refresh here while they are enabled. The service never raises it,
    // as the language of the host's texts belongs to the host.
    LanguageChangeCallbacks changeCallback;

private:
    friend class SingletonCreator;
    LanguageManager() = default;
};

}  // namespace Pim
