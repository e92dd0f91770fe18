#pragma once

#include "engine/core/Math.h"
#include "engine/core/PixelImage.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/ui/DrawList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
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
// the offscreen one needs no display and is what screenshots use. On the software targets a frame
// whose leading commands are those of the last frame starts from a stored picture of them (see
// SetLayerReuse).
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
    // Whether a frame may start from the stored picture of its leading commands when they are the
    // same as the last frame's (on by default). The picture holds exactly the pixels that drawing
    // those commands gives, so this changes only the time a frame takes.
    void SetLayerReuse(bool on);
    // Leading commands the last frame took from the stored picture instead of drawing them.
    size_t ReusedCommands() const { return reused; }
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
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window,
                std::shared_ptr<SdlFont> font);
    // The surface SDL's software renderer draws on; nullptr for the accelerated one.
    SDL_Surface* Target() const;
    // The count of leading commands worth storing the picture of: those of the last list, or changed
    // in place over a small area, cut back to the last point outside every clip and before the first
    // dynamic texture; 0 when there is none. equalRun is the count of leading commands unchanged.
    size_t StablePrefix(const std::vector<DrawCommand>& commands, int width, int height, size_t& equalRun);
    struct Layer;
    // Stores the target's pixels as the picture of the first length commands.
    void StoreLayer(Layer& layer, SDL_Surface* target, size_t length, Color background);
    void DrawCommandAt(const DrawCommand& command);
    // The pixels a mesh or text may touch (empty for nothing); false for a clip.
    bool Bounds(const DrawCommand& command, SDL_Rect& out);
    // The area that the changes since the last frame in the first length commands cover; false when
    // they cannot be mended in place: a clip or a dynamic texture changed, a command came or went,
    // or the area is half the screen or more.
    bool ChangedArea(const std::vector<DrawCommand>& commands, size_t length, int width, int height,
                     SDL_Rect& area);
    // What drawing commands [begin, end) costs, roughly: the pixels of their bounds on the screen,
    // weighted by how SDL fills them; with touching, only of those that touch it.
    int64_t DrawnPixels(const std::vector<DrawCommand>& commands, size_t begin, size_t end,
                        const SDL_Rect* touching);
    // Starts the frame from a picture brought up to the commands: inside the area, the picture's
    // commands that touch it are drawn again, whole, over the background; outside it, the picture
    // is already right.
    void MendLayer(Layer& layer, SDL_Surface* target, const std::vector<DrawCommand>& commands,
                   const SDL_Rect& area, Color background);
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
    struct TextEntry;
    // The command's text rendered (once, then kept), or nullptr when it draws nothing.
    TextEntry* RenderedText(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    void ApplyClip();
    // Draws a white, opaque upright quad of the texture whose region is scaled through a copy of the
    // region at the quad's size, made once and kept; false when the quad is not one of those.
    bool CopyScaled(SDL_Texture* texture, const std::string& path, const SDL_Vertex& topLeft,
                    const SDL_Vertex& bottomRight);
    // Drops the scaled copies not drawn for a while, and the oldest past the pixels they may hold.
    void DropOldScaledCopies();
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
    SDL_Surface* surface;        // set for offscreen targets
    SDL_Window* softwareWindow;  // set when SDL's software renderer draws on this window's surface
    std::shared_ptr<SdlFont> font;
    std::unordered_map<std::string, SDL_Texture*> textures;
    std::unordered_map<std::string, TextEntry> texts;
    std::unordered_map<std::string, DynamicEntry> dynamicTextures;
    struct Clip {
        float x, y, w, h;
    };
    std::vector<Clip> clips;
    // SDL's software renderer blends a scaled copy several times slower per pixel than an unscaled
    // one, so scaled regions are drawn from copies made at the size they are drawn at.
    struct ScaledKey {
        std::string path;
        uintptr_t texture;
        int x, y, w, h, width, height;
        bool operator<(const ScaledKey& other) const {
            return std::tie(path, texture, x, y, w, h, width, height) <
                   std::tie(other.path, other.texture, other.x, other.y, other.w, other.h, other.width,
                            other.height);
        }
    };
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        int64_t pixels = 0;
        uint64_t lastUsed = 0;
    };
    std::map<ScaledKey, ScaledCopy> scaledCopies;
    int64_t scaledPixels = 0;
    std::vector<SDL_Vertex> meshVertices;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
    SDL_Texture* batchTexture = nullptr;
    uint64_t frame = 0;
    bool sharing = false;
    // The picture of the first length commands of lastCommands drawn over background, of the target's
    // size and format. Two are kept: a frame whose changes reach into the longer one may still start
    // from the shorter, which stays while its commands do.
    struct Layer {
        SDL_Surface* pixels = nullptr;
        size_t length = 0;
        Color background;
    };
    Layer layers[2];
    bool layerReuse = true;
    size_t reused = 0;
    std::vector<DrawCommand> lastCommands;
};

}  // namespace engine
