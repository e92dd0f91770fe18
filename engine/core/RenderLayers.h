#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The named render layers (0..31) that scene objects sit on and cameras cull by.
class RenderLayers {
public:
    static constexpr int DEFAULT = 0;
    static constexpr int UI = 5;
    static constexpr int UI_MODEL = 8;

    // The layer number of a name, or -1 for a name that is not defined.
    static int NameToLayer(std::string_view name);
    // The name of a layer number, or "" when it has none.
    static std::string LayerToName(int layer);
    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
};

}  // namespace engine
