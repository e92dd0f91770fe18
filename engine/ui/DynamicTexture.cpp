/*
 * Creates textures that can be looked up by a generated name and tracks which pixels have changed.
 * Create registers each texture under a fresh name, Find resolves that name while the texture
 * lives, and the destructor removes the entry. Writers report changed areas through MarkDirty,
 * which gathers them into one rectangle until TakeDirty hands it over and starts afresh.
 */
#include "engine/ui/DynamicTexture.h"

#include "engine/core/Log.h"
#include "engine/ui/UiRegistry.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    // Weak pointers, so that being registered does not keep a texture alive.
    std::unordered_map<std::string, std::weak_ptr<DynamicTexture>> live;
    uint64_t nextId = 1;
};

// Never destroyed, so a texture released during static destruction still finds it. Names are
// never reused, so the registry needs no reset between tests.
Registry& TheRegistry() {
    static auto* registry = new Registry();
    return *registry;
}

// The smallest rectangle around both, including any gap: {0, 0, 2, 2} and {5, 5, 1, 1} give {0, 0,
// 6, 6}.
RectI Union(const RectI& a, const RectI& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w);
    const int y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::shared_ptr<DynamicTexture> DynamicTexture::Create(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Dynamic texture size " + std::to_string(width) + " x " + std::to_string(height) +
                     " refused; using at least 1 x 1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    auto& registry = TheRegistry();
    std::string name = NAME_PREFIX + std::to_string(registry.nextId++);
    std::shared_ptr<DynamicTexture> texture(new DynamicTexture(width, height, name));
    registry.live[name] = texture;
    return texture;
}

std::shared_ptr<DynamicTexture> DynamicTexture::Find(const std::string& name) {
    if (!IsDynamicName(name)) return nullptr;
    auto& live = TheRegistry().live;
    auto found = live.find(name);
    // lock gives null for a texture whose last owner has gone but whose entry is not yet erased.
    return found == live.end() ? nullptr : found->second.lock();
}

bool DynamicTexture::IsDynamicName(const std::string& name) {
    return std::string_view(name).starts_with(NAME_PREFIX);
}

DynamicTexture::DynamicTexture(int w, int h, std::string textureName)
    : width(w),
      height(h),
      name(std::move(textureName)),
      pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0u) {}

DynamicTexture::~DynamicTexture() { TheRegistry().live.erase(name); }

// Clips the area to the texture before recording it. The far edge comes from the unclipped start,
// so x -4 with width 10 becomes x 0 with width 6. An area that is empty or wholly outside changes
// neither the version nor the dirty rectangle.
void DynamicTexture::MarkDirty(RectI rect) {
    const int x0 = std::max(rect.x, 0);
    const int y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + std::max(rect.w, 0), width);
    const int y1 = std::min(rect.y + std::max(rect.h, 0), height);
    if (x1 <= x0 || y1 <= y0) return;
    const RectI clipped{x0, y0, x1 - x0, y1 - y0};
    dirty = dirty ? Union(*dirty, clipped) : clipped;
    ++version;
    UiRegistry::MarkVisualChange();
}

std::optional<RectI> DynamicTexture::TakeDirty() {
    std::optional<RectI> taken = dirty;
    dirty.reset();
    // Remembers the version that the returned area brings the taker up to; with nothing dirty the
    // result is empty.
    takenVersion = version;
    return taken;
}

SpriteRef DynamicTexture::AsSprite() const {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    // The sprite refers to the texture by its generated name and does not own it, so someone else
    // must keep the texture alive for Find to succeed.
    sprite->texture = name;
    sprite->rect = {0, 0, width, height};
    sprite->textureWidth = width;
    sprite->textureHeight = height;
    return sprite;
}

}  // namespace engine
