#pragma once

#include "engine/core/Math.h"
#include "engine/core/PixelImage.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/ui/DrawList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class DynamicTexture;
struct RectI;

// Draws a DrawList with SDL2: meshes with their textures (files by path, their pixels from
// ImageDecoder's cache, decoded once for the process; dynamic
// textures as streaming textures that receive each frame only the rectangle marked dirty), texts with
// the UI font, and nested clip rectangles. It targets either a window or an offscreen surface;
// the offscreen one needs no display and is what screenshots use.
class SdlRenderer {
public:
    // An offscreen target of the given size in pixels.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, std::shared_ptr<SdlFont> font);
    // A renderer for a window made for it (see SdlWindow): SDL's software renderer drawing straight
    // onto the window's surface, or the accelerated one.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, std::shared_ptr<SdlFont> font,
                                                        bool accelerated);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawList& list, Color background);
    void Present();
    // Writes what was last drawn to a PNG file; false (with an error line) when it cannot.
    bool SavePng(const std::string& file);
    // What was last drawn as 0xAARRGGBB, row by row from the top left; empty (with an error line)
    // when it cannot be read.
    std::vector<uint32_t> ReadPixels();
    int Width() const;
    int Height() const;
    // SDL's name of the renderer ("software", "opengl", ...).
    std::string Name() const;
    // Number of textures and rendered texts held.
    size_t CachedTextures() const { return textures.size() + texts.size() + dynamicTextures.size(); }
    // Number of streaming textures held for dynamic textures.
    size_t DynamicTextures() const { return dynamicTextures.size(); }
    // Becomes ImageDecoder's store: pictures decoded ahead become textures as they finish, and the
    // decoder keeps no copy of a picture this renderer holds (regions are read back from it).
    // Until it is destroyed; one renderer at a time.
    void ShareTextures();

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, std::shared_ptr<SdlFont> font);
    SDL_Texture* Texture(const std::string& path);
    // A texture made from decoded pixels; nullptr, with an error line, when it cannot be made.
    SDL_Texture* FromPixels(const std::string& path, const PixelImage& image);
    // The store's two halves (see ShareTextures).
    bool Adopt(const std::string& path, const PixelImage& image);
    std::optional<PixelImage> ReadBack(const std::string& path, const RectI& region);
    // The streaming texture of a live dynamic texture, brought up to date; nullptr when it is gone.
    SDL_Texture* Dynamic(const std::string& name);
    // Destroys the streaming textures whose dynamic texture is gone.
    void DropGoneDynamicTextures();
    void DrawMesh(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    void ApplyClip();
    // Draws the meshes gathered since the last flush.
    void Flush();

    struct DynamicEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // The source's version the texture holds.
        uint64_t version = 0;
        // Creation failed; not retried while the source lives.
        bool failed = false;
        std::weak_ptr<DynamicTexture> source;
    };

    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer;
    SDL_Surface* surface;  // set for offscreen targets
    std::shared_ptr<SdlFont> font;
    std::unordered_map<std::string, SDL_Texture*> textures;
    std::unordered_map<std::string, TextEntry> texts;
    std::unordered_map<std::string, DynamicEntry> dynamicTextures;
    struct Clip {
        float x, y, w, h;
    };
    std::vector<Clip> clips;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
    SDL_Texture* batchTexture = nullptr;
    uint64_t frame = 0;
    bool sharing = false;
};

}  // namespace engine
