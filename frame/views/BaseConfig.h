#pragma once

#include "engine/core/Math.h"
#include "engine/template/TemplateFields.h"

#include <optional>

namespace Pim {

// The framework settings asset "BaseConfig"; members it omits keep these defaults.
struct BaseConfig {
    bool orthogonal = false;
    engine::Vec2 designResolution{1280, 720};
    // The canvas scaler's mode: 0 constant pixel size, 1 scale with screen size, 2 constant physical size.
    int scaleMode = 0;
    int screenMatchMode = 0;
    float match = 1;
    engine::Color maskColor{0, 0, 0, 0.5f};
    // The language code (English is 10); not read by this module.
    int language = 10;
    bool isBuiltinAudioListener = true;

    static const engine::FieldSet<BaseConfig>& Fields();

    // The loaded asset; the defaults until startup has loaded it.
    static BaseConfig& Instance();
    static void SetInstance(const BaseConfig& config);
};

}  // namespace Pim
