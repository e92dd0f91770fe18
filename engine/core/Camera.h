#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

// A camera: which render layers it draws (culling mask), its order among cameras and projection.
class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    float depth = 0;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0, 0, 0, 1};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;
    bool allowHDR = true;
    bool useOcclusionCulling = true;
    uint32_t cullingMask = 0xffffffffu;
};

}  // namespace engine
