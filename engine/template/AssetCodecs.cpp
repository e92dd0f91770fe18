/*
 * Turns JSON references into loaded sprites and templates. Null decodes to an empty value, a
 * malformed reference reports an error and gives nullopt, and a well-formed reference to something
 * that cannot be loaded or found is reported missing but still gives an engaged optional with an
 * empty value.
 */
#include "engine/template/AssetCodecs.h"

#include "engine/template/SpriteAtlas.h"
#include "engine/template/Templates.h"

namespace engine {

std::optional<SpriteRef> Codec<SpriteRef>::Decode(const Json& json, ReadContext& ctx) {
    if (json.is_null()) return SpriteRef{};
    // The last # splits, so "a#b#icon" means sprite icon in atlas a#b; a string whose only # comes
    // first is refused, as its atlas path would be empty.
    const size_t hash = json.is_string() ? json.get_ref<const std::string&>().rfind('#') : std::string::npos;
    if (hash == std::string::npos || hash == 0) {
        ctx.Error(Expected("a sprite as \"atlas#sprite\"", json));
        return std::nullopt;
    }
    const std::string& reference = json.get_ref<const std::string&>();
    const std::string atlasPath = reference.substr(0, hash);
    const std::string spriteName = reference.substr(hash + 1);
    SpriteAtlas::Ptr atlas = SpriteAtlas::Load(atlasPath);
    if (!atlas) {
        ctx.Missing("no atlas \"" + atlasPath + "\"");
        return SpriteRef{};
    }
    SpriteRef sprite = atlas->FindSprite(spriteName);
    if (!sprite) ctx.Missing("no sprite \"" + spriteName + "\" in atlas \"" + atlasPath + "\"");
    return sprite;
}

std::optional<TemplatePtr> Codec<TemplatePtr>::Decode(const Json& json, ReadContext& ctx) {
    if (json.is_null()) return TemplatePtr{};
    if (!json.is_string() || json.get_ref<const std::string&>().empty()) {
        ctx.Error(Expected("the resource path of a template", json));
        return std::nullopt;
    }
    const std::string& path = json.get_ref<const std::string&>();
    // Called before the load, so ctx is given the path even when nothing can be loaded from it.
    ctx.Name({path, {".json"}, {}});
    TemplatePtr loaded = Templates::Load(path);
    if (!loaded) ctx.Missing("no template \"" + path + "\"");
    return loaded;
}

}  // namespace engine
