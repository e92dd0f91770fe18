#pragma once

#include "engine/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Pixels the game changes at run time and drawing backends show. Its name stands in for a texture
// file in DrawCommand::texture and Sprite::texture; backends look it up with Find and upload the
// rectangle marked dirty since they last took it. The registry holds no ownership: once the last
// owner drops a texture, Find no longer knows its name.
class DynamicTexture {
public:
    // Names start with this prefix, which no asset path uses.
    static constexpr const char* NAME_PREFIX = "dynamic:";

    // A texture of the given size in pixels, fully transparent; sizes below 1 become 1 (with a warning).
    static std::shared_ptr<DynamicTexture> Create(int width, int height);
    // The live texture of a name; nullptr when it is gone or the name is not a dynamic one.
    static std::shared_ptr<DynamicTexture> Find(const std::string& name);
    static bool IsDynamicName(const std::string& name);

    ~DynamicTexture();
    DynamicTexture(const DynamicTexture&) = delete;
    DynamicTexture& operator=(const DynamicTexture&) = delete;

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Width × height pixels, 0xAARRGGBB with straight alpha, row by row from the top left. Changes
    // are seen by backends only once marked dirty.
    uint32_t* Pixels() { return pixels.data(); }
    const uint32_t* Pixels() const { return pixels.data(); }

    // Adds a changed rectangle (clipped to the texture; an empty one is ignored) and asks for the
    // frame to be drawn again.
    void MarkDirty(RectI rect);
    void MarkAllDirty() { MarkDirty({0, 0, width, height}); }
    // Goes up with every MarkDirty that changed something.
    uint64_t Version() const { return version; }
    // The union of the rectangles marked since the last call, and forgets it; for the backend.
    std::optional<RectI> TakeDirty();
    // The version at the last TakeDirty: the rectangle TakeDirty returns holds every change made
    // since then. A backend that last saw an older version (another backend took the rectangles in
    // between) uploads the whole texture instead.
    uint64_t TakenVersion() const { return takenVersion; }
    // A sprite over the whole texture, pivot at the centre.
    SpriteRef AsSprite() const;

private:
    DynamicTexture(int w, int h, std::string textureName);

    int width;
    int height;
    std::string name;
    std::vector<uint32_t> pixels;
    std::optional<RectI> dirty;
    uint64_t version = 0;
    uint64_t takenVersion = 0;
};

}  // namespace engine
