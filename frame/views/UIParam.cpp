/*
 * Binds the names used in the registry asset to the members of its two structs, in tables built on
 * the first call and shared afterwards.
 */
#include "frame/views/UIParam.h"

namespace Pim {

// A member added to the struct also needs an entry here to be part of the table; isPreload is
// listed although the header calls it unread.
const engine::FieldSet<UIParam>& UIParam::Fields() {
    static const auto fields = engine::FieldSet<UIParam>()
                                   .Add("viewName", &UIParam::viewName)
                                   .Add("templatePath", &UIParam::templatePath)
                                   .Add("openAnimation", &UIParam::openAnimation)
                                   .Add("closeAnimation", &UIParam::closeAnimation)
                                   .Add("isPreload", &UIParam::isPreload)
                                   .Add("enableMask", &UIParam::enableMask)
                                   .Add("isMaskClickToClose", &UIParam::isMaskClickToClose)
                                   .Add("isPause", &UIParam::isPause);
    return fields;
}

const engine::FieldSet<UIConfig>& UIConfig::Fields() {
    static const auto fields = engine::FieldSet<UIConfig>().Add("configs", &UIConfig::configs);
    return fields;
}

}  // namespace Pim
