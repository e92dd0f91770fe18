#pragma once

#include "engine/template/Codec.h"
#include "engine/template/Template.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite as "atlas path#sprite name" ("Atlas/Common#btn_green"), or null for none. An atlas or
// sprite that does not exist leaves the field without a sprite (reported as missing).
template <>
struct Codec<SpriteRef> {
    using Value = SpriteRef;
    static std::optional<SpriteRef> Decode(const Json& json, ReadContext& ctx);
};

// Another template by resource path ("Prefabs/Common/coin"), or null for none; loaded at once.
template <>
struct Codec<TemplatePtr> {
    using Value = TemplatePtr;
    static std::optional<TemplatePtr> Decode(const Json& json, ReadContext& ctx);
};

}  // namespace engine
