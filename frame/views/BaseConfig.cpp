/*
 * Maps the settings fields to their template keys and keeps the one shared copy that Instance()
 * hands out. The mask code reads its tint from that copy each time it needs it, so a later
 * SetInstance() takes effect at the next use.
 */
#include "frame/views/BaseConfig.h"

#include "engine/core/Services.h"

namespace Pim {

const engine::FieldSet<BaseConfig>& BaseConfig::Fields() {
    static const auto fields = engine::FieldSet<BaseConfig>()
                                   .Add("orthogonal", &BaseConfig::orthogonal)
                                   .Add("designResolution", &BaseConfig::designResolution)
                                   .Add("scaleMode", &BaseConfig::scaleMode)
                                   .Range(0, 2)
                                   .Add("screenMatchMode", &BaseConfig::screenMatchMode)
                                   .Range(0, 2)
                                   .Add("match", &BaseConfig::match)
                                   .Range(0, 1)
                                   .Add("maskColor", &BaseConfig::maskColor)
                                   .Add("language", &BaseConfig::language)
                                   .Add("isBuiltinAudioListener", &BaseConfig::isBuiltinAudioListener);
    return fields;
}

BaseConfig& BaseConfig::Instance() {
    static BaseConfig instance;
    // Runs once, on the first call to Instance(). The callback assigns defaults into the existing
    // object instead of replacing it, so references already handed out stay valid.
    static const bool registered = [] {
        engine::Services::Register("BaseConfig", [] { instance = BaseConfig{}; });
        return true;
    }();
    (void)registered;
    return instance;
}

// Copies into the shared object, so the caller keeps ownership of config and may discard it
// afterwards.
void BaseConfig::SetInstance(const BaseConfig& config) { Instance() = config; }

}  // namespace Pim
