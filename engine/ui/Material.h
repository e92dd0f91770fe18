#pragma once

#include "engine/ui/Sprite.h"

#include <map>
#include <string>

namespace engine {

// What a drawn or measured surface is made of: a shader name that selects a behaviour, its picture
// and its named numbers. The toolkit runs no shaders; the components that take a material read
// the shader names they know and treat any other as a plain one.
struct Material {
    std::string shader;
    SpriteRef texture;
    std::map<std::string, float> floats;

    // The named number, or the fallback when the material has none by that name.
    float Float(const std::string& key, float fallback) const {
        auto found = floats.find(key);
        return found == floats.end() ? fallback : found->second;
    }
};

}  // namespace engine
