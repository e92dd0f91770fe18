/*
 * Draws a list of commands with SDL and repaints as little as it can. Draw compares the list with
 * the last one, copies or mends a stored picture of its leading commands and sends the rest
 * through DrawCommandAt. Meshes gather in a batch until Flush, so whatever draws by another way,
 * changes the clip or reads the target must flush first, or the order of drawing breaks. Textures,
 * rendered texts and scaled copies are cached between frames; the frame counter gives the age by
 * which texts and scaled copies are dropped.
 */
#include "engine/platform/sdl/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlImageDecoder.h"
#include "engine/platform/sdl/TriangleClip.h"
#include "engine/platform/sdl/UprightQuad.h"
#include "engine/ui/DynamicTexture.h"
#include "engine/ui/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Rendered texts kept for reuse; past this many, the least recently used are dropped.
constexpr size_t TEXT_CACHE_LIMIT = 512;
// Scaled copies unused for this many frames are dropped; together they hold at most this many
// screens of pixels.
constexpr uint64_t SCALED_COPY_FRAMES = 30;
constexpr int64_t SCALED_COPY_SCREENS = 2;
// Turned textured triangles reach SDL in pieces no longer than this on any edge (see SplitTriangle).
constexpr float LONGEST_TURNED_EDGE = 128;

// Clamped before the cast, which would otherwise wrap: 1.2 gives 255, not 50. A value of 0.5 gives
// 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Copies the pixels of one surface onto another of the same size and format, row by row.
void CopyPixels(const SDL_Surface* from, SDL_Surface* to) {
    // The surfaces may pad their rows differently, so each steps by its own pitch and only the
    // pixels of a row are copied.
    const size_t row = static_cast<size_t>(from->w) * from->format->BytesPerPixel;
    for (int y = 0; y < from->h; ++y)
        std::memcpy(static_cast<Uint8*>(to->pixels) + static_cast<ptrdiff_t>(y) * to->pitch,
                    static_cast<const Uint8*>(from->pixels) + static_cast<ptrdiff_t>(y) * from->pitch, row);
}

// False when either surface is missing, so a layer that never got its pixels fails the test as
// well.
bool SameShape(const SDL_Surface* a, const SDL_Surface* b) {
    return a && b && a->w == b->w && a->h == b->h && a->format->format == b->format->format;
}

// 0 stands for no wrapping. A wrapped text in a rectangle of no width gets 1, so that it is not
// taken for an unwrapped one.
int WrapWidth(const DrawCommand& command) {
    return command.wrap ? std::max(1, static_cast<int>(std::lround(command.w))) : 0;
}

// The rendered text a command draws, by what shapes it.
std::string TextKey(const DrawCommand& command) {
    // Colour is left out because DrawText tints a white rendering, so one texture serves many
    // colours. The text comes last, so a bar within it cannot be taken for the end of a field.
    return std::to_string(std::lround(command.fontSize)) + "|" + std::to_string(WrapWidth(command)) + "|" +
           std::to_string(static_cast<int>(command.align)) + "|" + command.text;
}

// Where a rendered text of that size goes in its command's rectangle, on whole pixels.
SDL_FRect TextPlace(const DrawCommand& command, int w, int h) {
    // The alignment counts row by row through a grid of three by three: 5 is column 2 and row 1,
    // which is right-aligned and vertically centred.
    const int column = static_cast<int>(command.align) % 3;
    const int row = static_cast<int>(command.align) / 3;
    const auto width = static_cast<float>(w);
    const auto height = static_cast<float>(h);
    const float x = command.x + (column == 0 ? 0 : column == 1 ? (command.w - width) / 2 : command.w - width);
    const float y = command.y + (row == 0 ? 0 : row == 1 ? (command.h - height) / 2 : command.h - height);
    return {std::round(x), std::round(y), width, height};
}

// The smallest rectangle holding both; an empty one holds nothing.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Copies the pixels of a rectangle, or of all but it, between surfaces of one size and format.
void CopyRect(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& r) {
    // The rectangle must lie within both surfaces, as no bounds are checked here.
    const ptrdiff_t bytes = from->format->BytesPerPixel;
    const ptrdiff_t left = r.x * bytes;
    for (ptrdiff_t y = r.y; y < r.y + r.h; ++y)
        std::memcpy(static_cast<Uint8*>(to->pixels) + y * to->pitch + left,
                    static_cast<const Uint8*>(from->pixels) + y * from->pitch + left,
                    static_cast<size_t>(r.w * bytes));
}

void CopyOutside(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& r) {
    const int w = from->w;
    // Above, below, left and right, without overlap. On 100 by 50 pixels, a rectangle of 30 by 10
    // at (10, 20) leaves bands of 100 by 20, 100 by 20, 10 by 10 and 60 by 10.
    const SDL_Rect bands[4] = {{0, 0, w, r.y},
                               {0, r.y + r.h, w, from->h - r.y - r.h},
                               {0, r.y, r.x, r.h},
                               {r.x + r.w, r.y, w - r.x - r.w, r.h}};
    for (const SDL_Rect& band : bands)
        if (band.w > 0 && band.h > 0) CopyRect(from, to, band);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height,
                                                          std::shared_ptr<SdlFont> font) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Offscreen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Offscreen renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, nullptr, std::move(font)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, std::shared_ptr<SdlFont> font,
                                                          bool accelerated) {
    SDL_Renderer* renderer = nullptr;
    if (accelerated) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    } else {
        // Without this, SDL would present the software surface through a GL texture, loading the
        // whole GL driver stack for nothing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Unbatched, as the offscreen renderer is: SDL's software renderer runs a batch of a busy
        // frame's geometry many times slower than the same calls made one by one.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("Window renderer failed: ") + SDL_GetError());
        return nullptr;
    }
    // The renderer is asked what it is, because only a software one draws on the window's surface.
    // The window is kept for that case alone, and Target depends on it.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(renderer, nullptr, software ? window : nullptr, std::move(font)));
}

SdlRenderer::SdlRenderer(SDL_Renderer* sdlRenderer, SDL_Surface* target, SDL_Window* window,
                         std::shared_ptr<SdlFont> uiFont)
    : renderer(sdlRenderer), surface(target), softwareWindow(window), font(std::move(uiFont)) {
    // Geometry without a texture takes the renderer's own blend mode. SDL starts with none, under
    // which translucent shapes would replace what lies beneath them.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    // The installed callbacks hold this object, so they are removed before the textures they use.
    if (sharing) ImageDecoder::InstallStore({});
    for (auto& [path, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, entry] : texts)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [name, entry] : dynamicTextures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [key, copy] : scaledCopies)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    // The textures go before their renderer, since destroying it would free them too. An offscreen
    // surface goes after it, because the renderer draws on that surface.
    SDL_DestroyRenderer(renderer);
    for (Layer& layer : layers)
        if (layer.pixels) SDL_FreeSurface(layer.pixels);
    if (surface) SDL_FreeSurface(surface);
}

int SdlRenderer::Width() const {
    int w = 0;
    SDL_GetRendererOutputSize(renderer, &w, nullptr);
    return w;
}

int SdlRenderer::Height() const {
    int h = 0;
    SDL_GetRendererOutputSize(renderer, nullptr, &h);
    return h;
}

std::string SdlRenderer::Name() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    return info.name;
}

SDL_Texture* SdlRenderer::Texture(const std::string& path) {
    if (path.empty()) return nullptr;
    auto found = textures.find(path);
    if (found != textures.end()) return found->second;
    SDL_Texture* texture = nullptr;
    if (ImageDecoder::Installed()) {
        // Decoded once for the process: a picture decoded ahead, or read by the scratch cover, is
        // not decoded again here.
        if (const std::shared_ptr<const PixelImage> image = ImageDecoder::Shared(path))
            texture = FromPixels(path, *image);
        if (texture && sharing) ImageDecoder::Adopted(path);
    } else {
        std::string why;
        if (const std::optional<PixelImage> image = SdlImageDecoder::Decode(path, why))
            texture = FromPixels(path, *image);
        else Log::Error("Texture could not be loaded: " + path + " (" + why + ")");
    }
    textures[path] = texture;  // a failed load is remembered, so it is reported once
    return texture;
}

SDL_Texture* SdlRenderer::FromPixels(const std::string& path, const PixelImage& image) {
    // The pixels must be packed without padding between rows: a width of 100 means a pitch of 400
    // bytes.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, image.pixels.data(),
                                      image.width * static_cast<int>(sizeof(uint32_t))) != 0) {
        Log::Error("Texture could not be loaded: " + path + " (" + SDL_GetError() + ")");
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void SdlRenderer::ShareTextures() {
    sharing = true;
    ImageDecoder::InstallStore(
        {[this](const std::string& path, const PixelImage& image) { return Adopt(path, image); },
         [this](const std::string& path, const RectI& region) { return ReadBack(path, region); }});
}

bool SdlRenderer::Adopt(const std::string& path, const PixelImage& image) {
    auto found = textures.find(path);
    // A known path is not uploaded again: true for a usable texture, false for a load that failed
    // earlier. A failure of the upload below is not remembered, so Texture may still try that
    // path.
    if (found != textures.end()) return found->second != nullptr;
    SDL_Texture* texture = FromPixels(path, image);
    if (texture) textures[path] = texture;
    return texture != nullptr;
}

std::optional<PixelImage> SdlRenderer::ReadBack(const std::string& path, const RectI& region) {
    auto found = textures.find(path);
    if (found == textures.end() || !found->second || region.w <= 0 || region.h <= 0) return std::nullopt;
    SDL_Texture* source = found->second;
    // The region is copied unblended onto a target of its size and read from there: textures
    // themselves cannot be read.
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, region.w, region.h);
    if (!target) return std::nullopt;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    PixelImage image;
    bool read = false;
    if (SDL_SetRenderTarget(renderer, target) == 0) {
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        const SDL_Rect from{region.x, region.y, region.w, region.h};
        image.width = region.w;
        image.height = region.h;
        image.pixels.resize(static_cast<size_t>(region.w) * static_cast<size_t>(region.h));
        read = SDL_RenderCopy(renderer, source, &from, nullptr) == 0 &&
               SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                                    region.w * static_cast<int>(sizeof(uint32_t))) == 0;
        // Blend mode and target are put back whether or not the reading worked, because the
        // texture goes on being used for drawing.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, previous);
    }
    SDL_DestroyTexture(target);
    if (!read) return std::nullopt;
    return image;
}

// Keeps one streaming texture per name in step with the DynamicTexture found under it. When the
// name has no source any more, its texture is destroyed. When another object or another size
// stands behind the name, the entry starts afresh. Otherwise pixels are uploaded only when the
// version has moved on.
SDL_Texture* SdlRenderer::Dynamic(const std::string& name) {
    std::shared_ptr<DynamicTexture> source = DynamicTexture::Find(name);
    auto found = dynamicTextures.find(name);
    if (!source) {
        if (found != dynamicTextures.end()) {
            if (found->second.texture) SDL_DestroyTexture(found->second.texture);
            dynamicTextures.erase(found);
        }
        return nullptr;
    }
    if (found == dynamicTextures.end()) found = dynamicTextures.emplace(name, DynamicEntry{}).first;
    DynamicEntry& entry = found->second;
    const int w = source->Width();
    const int h = source->Height();
    if (entry.source.lock() != source || entry.width != w || entry.height != h) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = DynamicEntry{};
        entry.source = source;
        entry.width = w;
        entry.height = h;
    }
    // A failed creation is remembered until the source or its size changes, so the error is logged
    // once and not on each frame.
    if (entry.failed) return nullptr;
    bool whole = false;
    if (!entry.texture) {
        entry.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!entry.texture) {
            Log::Error("Dynamic texture " + name + " (" + std::to_string(w) + " x " + std::to_string(h) +
                       ") could not be created: " + SDL_GetError());
            entry.failed = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        whole = true;
    }
    if (whole || entry.version != source->Version()) {
        // The dirty rectangle covers the changes since TakenVersion only; a texture that holds an
        // older picture (new, or another renderer took the rectangles) is uploaded whole.
        const bool current = !whole && entry.version == source->TakenVersion();
        const std::optional<RectI> dirty = source->TakeDirty();
        // Say this texture holds version 7 and the source is at 9. With TakenVersion 7 the dirty
        // rectangle covers the whole difference; with TakenVersion 8 the step from 7 to 8 is no
        // longer in it, and everything is uploaded.
        const RectI r = current && dirty ? *dirty : RectI{0, 0, w, h};
        const SDL_Rect rect{r.x, r.y, r.w, r.h};
        // The first pixel of the rectangle within the source's full rows: at a width of 100, a
        // rectangle at (3, 2) starts at pixel 203. The pitch therefore stays that of a full row.
        const uint32_t* pixels = source->Pixels() + static_cast<size_t>(r.y) * w + r.x;
        if (SDL_UpdateTexture(entry.texture, &rect, pixels, w * static_cast<int>(sizeof(uint32_t))) != 0)
            Log::Error("Dynamic texture " + name + " could not be updated: " + SDL_GetError());
        entry.version = source->Version();
    }
    return entry.texture;
}

// Dynamic notices a vanished source only when its name is drawn again. This pass frees the
// textures of names that no command mentions any more.
void SdlRenderer::DropGoneDynamicTextures() {
    for (auto it = dynamicTextures.begin(); it != dynamicTextures.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = dynamicTextures.erase(it);
    }
}

void SdlRenderer::SetLayerReuse(bool on) {
    layerReuse = on;
    // A length of 0 marks a picture as empty. Its surface stays allocated for the next StoreLayer.
    for (Layer& layer : layers) layer.length = 0;
}

SDL_Surface* SdlRenderer::Target() const {
    // Without a surface to copy from and to, as with an accelerated renderer, the result is
    // nullptr, and Draw then clears and draws the full list.
    if (surface) return surface;
    // The software renderer draws on the window's surface, which SDL replaces when the window
    // changes size; asking again returns the current one.
    return softwareWindow ? SDL_GetWindowSurface(softwareWindow) : nullptr;
}

// Finds how many leading commands are worth storing as a picture. The run may end only where no
// clip is open, because drawing resumes after a picture with no clip set. equalRun ignores that
// condition and counts plain equality with the last frame. For an unchanged mesh, PushClip and
// mesh followed by a changed mesh, equalRun is 3 while the unchanged stable run is 1.
size_t SdlRenderer::StablePrefix(const std::vector<DrawCommand>& commands, int width, int height,
                                 size_t& equalRun) {
    size_t equalStable = 0;
    size_t mendable = 0;
    int depth = 0;
    bool equal = true;
    equalRun = 0;
    SDL_Rect area{0, 0, 0, 0};
    SDL_Rect mendableArea{0, 0, 0, 0};
    const SDL_Rect screen{0, 0, width, height};
    const size_t common = std::min(commands.size(), lastCommands.size());
    for (size_t i = 0; i < common; ++i) {
        const DrawCommand& command = commands[i];
        const DrawCommand& before = lastCommands[i];
        // A dynamic texture's pixels change under an unchanged command.
        if (DynamicTexture::IsDynamicName(command.texture)) break;
        if (command != before) {
            // Changed in place over a small area, the next frame may still mend it.
            equal = false;
            SDL_Rect was;
            SDL_Rect is;
            SDL_Rect changed;
            if (command.kind != before.kind || !Bounds(before, was) || !Bounds(command, is)) break;
            area = Union(area, Union(was, is));
            // The area grows with the old and new bounds of the changes so far. Once its visible
            // part exceeds a quarter of the screen the run ends: on 400 by 300 pixels, at more
            // than 30000.
            if (SDL_IntersectRect(&area, &screen, &changed) &&
                static_cast<int64_t>(changed.w) * changed.h * 4 > static_cast<int64_t>(width) * height)
                break;
        }
        if (equal) equalRun = i + 1;
        // Depth follows the clip stack as DrawCommandAt keeps it, where a pop without a push has
        // no effect.
        if (command.kind == DrawCommand::Kind::PushClip) ++depth;
        else if (command.kind == DrawCommand::Kind::PopClip) depth = std::max(0, depth - 1);
        if (depth != 0) continue;
        if (equal) equalStable = i + 1;
        mendable = i + 1;
        mendableArea = area;
    }
    // Past the unchanged commands only when mending the changes as they are now would fill fewer
    // pixels than drawing those commands.
    if (mendable > equalStable && !SDL_RectEmpty(&mendableArea) &&
        DrawnPixels(commands, 0, mendable, &mendableArea) <
            DrawnPixels(commands, equalStable, mendable, nullptr))
        return mendable;
    return equalStable;
}

void SdlRenderer::StoreLayer(Layer& layer, SDL_Surface* target, size_t length, Color background) {
    // Two stages are needed: Flush hands the gathered meshes to SDL, and SDL_RenderFlush makes SDL
    // carry out what it has queued. Before that the surface may lack the latest drawing.
    Flush();
    SDL_RenderFlush(renderer);
    if (!SameShape(layer.pixels, target)) {
        if (layer.pixels) SDL_FreeSurface(layer.pixels);
        layer.pixels = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, target->format->BitsPerPixel,
                                                      target->format->format);
        if (!layer.pixels) {
            // Without pixels the layer counts as empty, and the frame goes on without storing it.
            layer.length = 0;
            return;
        }
    }
    CopyPixels(target, layer.pixels);
    layer.length = length;
    layer.background = background;
}

// Works in a fixed order: pick a stored picture, empty those that no longer hold, then mend, copy
// or clear, draw the remaining commands and trim the caches. StablePrefix and ChangedArea compare
// against lastCommands, so it is replaced only after both have finished.
void SdlRenderer::Draw(const DrawList& list, Color background) {
    ++frame;
    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    const std::vector<DrawCommand>& commands = list.Commands();
    SDL_Surface* target = layerReuse ? Target() : nullptr;
    size_t equalRun = 0;
    const size_t stable = target ? StablePrefix(commands, target->w, target->h, equalRun) : 0;
    // A change of background, size or pixel format makes a picture unusable, since the clear is
    // part of it.
    const auto valid = [&](const Layer& layer) {
        return target && layer.length > 0 && background == layer.background &&
               SameShape(layer.pixels, target);
    };
    // The longest picture whose commands are all unchanged, unless a longer one's few changes can be
    // mended in place.
    Layer* from = nullptr;
    for (Layer& layer : layers)
        if (valid(layer) && layer.length <= equalRun && (!from || layer.length > from->length)) from = &layer;
    Layer* mend = nullptr;
    SDL_Rect area{0, 0, 0, 0};
    for (Layer& layer : layers) {
        SDL_Rect changed;
        const size_t longest = std::max(from ? from->length : 0, mend ? mend->length : 0);
        if (!valid(layer) || layer.length <= longest ||
            !ChangedArea(commands, layer.length, target->w, target->h, changed))
            continue;
        // Mended only when that fills fewer pixels than drawing its commands after the other picture.
        const size_t start = from ? from->length : 0;
        // With a picture of 40 commands at hand and one of 60 that has changes, the commands among
        // the 60 that touch the changed area are weighed against drawing commands 40 to 59 in
        // full.
        if (DrawnPixels(commands, 0, layer.length, &changed) <
            DrawnPixels(commands, start, layer.length, nullptr)) {
            mend = &layer;
            area = changed;
        }
    }
    // Pictures are checked against the last frame only. One that holds a changed command and was
    // not mended must be emptied now: in the next frame lastCommands already contains the change,
    // and the outdated picture would look valid.
    for (Layer& layer : layers)
        if (&layer != from && &layer != mend && !(valid(layer) && layer.length <= equalRun)) layer.length = 0;
    if (mend) {
        MendLayer(*mend, target, commands, area, background);
        from = mend;
    } else if (from) {
        // The picture holds the clear and the leading commands, drawn outside every clip.
        SDL_RenderFlush(renderer);
        CopyPixels(from->pixels, target);
    } else {
        SDL_SetRenderDrawColor(renderer, Channel(background.r), Channel(background.g), Channel(background.b),
                               Channel(background.a));
        SDL_RenderClear(renderer);
    }
    reused = from ? from->length : 0;
    // The leading commands unchanged since the last frame are likely to stay: their picture is
    // stored once they are drawn. The first picture is kept while its commands stay; the second
    // follows the longest run of unchanged commands.
    Layer* store = nullptr;
    // The second layer may be overwritten even when this frame started from it, because its pixels
    // are already on the target.
    if (stable > reused) store = layers[0].length == 0 ? &layers[0] : &layers[1];
    for (size_t i = reused; i < commands.size(); ++i) {
        // Stored between two commands, when the target holds exactly the first stable ones and no
        // later drawing.
        if (store && i == stable) StoreLayer(*store, target, stable, background);
        DrawCommandAt(commands[i]);
    }
    // When the whole list is stable, the loop ends before it reaches that index.
    if (store && stable == commands.size()) StoreLayer(*store, target, stable, background);
    lastCommands = commands;
    Flush();
    DropGoneDynamicTextures();
    DropOldScaledCopies();
    if (texts.size() > TEXT_CACHE_LIMIT) {
        std::vector<std::pair<uint64_t, std::string>> byAge;
        for (auto& [key, entry] : texts) byAge.emplace_back(entry.lastUsed, key);
        std::sort(byAge.begin(), byAge.end());
        // Trims to half the limit, so that the sorting is not repeated on the next new text: of
        // 513 texts the 257 oldest go and 256 stay.
        for (size_t i = 0; i < byAge.size() - TEXT_CACHE_LIMIT / 2; ++i) {
            SDL_DestroyTexture(texts[byAge[i].second].texture);
            texts.erase(byAge[i].second);
        }
    }
}

// Gives the rectangle a command may draw in, without regard to clips; it is empty when nothing is
// drawn. False means the extent is unknown, as for clip commands. StablePrefix, for a changed
// command, and ChangedArea then give up, MendLayer draws the command anyway and DrawnPixels leaves
// it out. A text is rendered here if it is not cached yet, since its size comes from the
// rendering.
bool SdlRenderer::Bounds(const DrawCommand& command, SDL_Rect& out) {
    out = {0, 0, 0, 0};
    if (command.kind == DrawCommand::Kind::Text) {
        const TextEntry* entry = RenderedText(command);
        if (!entry || !entry->texture) return true;
        const SDL_FRect place = TextPlace(command, entry->width, entry->height);
        out = {static_cast<int>(place.x) - 1, static_cast<int>(place.y) - 1, entry->width + 2,
               entry->height + 2};
        return true;
    }
    if (command.kind != DrawCommand::Kind::Mesh) return false;
    if (command.vertices.empty() || command.indices.empty()) return true;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const DrawVertex& v : command.vertices) {
        // Rounded as DrawMesh rounds, so that the bounds match what is drawn. Corners at 10.4 and
        // 20.6 become 10 and 21, and with the margin below the span is 9 to 23, a width of 14.
        x0 = std::min(x0, std::round(v.position.x));
        y0 = std::min(y0, std::round(v.position.y));
        x1 = std::max(x1, std::round(v.position.x));
        y1 = std::max(y1, std::round(v.position.y));
    }
    // A pixel beyond the corners on every side, and no further than the screen's reach.
    constexpr float REACH = 1 << 20;
    x0 = std::clamp(x0 - 1, -REACH, REACH);
    y0 = std::clamp(y0 - 1, -REACH, REACH);
    x1 = std::clamp(x1 + 2, -REACH, REACH);
    y1 = std::clamp(y1 + 2, -REACH, REACH);
    if (!(x0 < x1 && y0 < y1)) return false;  // not a number
    out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

// Tells whether the first commands differ from the last frame's within less than half the screen,
// and where. No change, or changes wholly off screen, give an empty area and true: the picture can
// then be used as it is.
bool SdlRenderer::ChangedArea(const std::vector<DrawCommand>& commands, size_t length, int width, int height,
                              SDL_Rect& area) {
    if (length > commands.size() || length > lastCommands.size()) return false;
    area = {0, 0, 0, 0};
    for (size_t i = 0; i < length; ++i) {
        const DrawCommand& before = lastCommands[i];
        const DrawCommand& now = commands[i];
        if (before == now) continue;
        // Unchanged commands need no test for dynamic textures: StablePrefix stops in front of
        // one, so stored pictures contain none.
        if (before.kind != now.kind || DynamicTexture::IsDynamicName(now.texture)) return false;
        SDL_Rect was;
        SDL_Rect is;
        if (!Bounds(before, was) || !Bounds(now, is)) return false;
        area = Union(area, Union(was, is));
    }
    const SDL_Rect screen{0, 0, width, height};
    SDL_Rect onScreen{0, 0, 0, 0};
    // MendLayer hands the area to CopyRect and CopyOutside, which check no bounds, so it must not
    // reach past the screen.
    if (!SDL_IntersectRect(&area, &screen, &onScreen)) onScreen = {0, 0, 0, 0};
    area = onScreen;
    // On 400 by 300 pixels an area of 60000, exactly half, is already too large.
    return static_cast<int64_t>(area.w) * area.h * 2 < static_cast<int64_t>(width) * height;
}

// Estimates the work of drawing a range of commands, for comparison only. Overlapping commands are
// counted separately. With touching given, a command that meets it counts with its whole visible
// bounds, because MendLayer draws it whole and not just the part inside the area.
int64_t SdlRenderer::DrawnPixels(const std::vector<DrawCommand>& commands, size_t begin, size_t end,
                                 const SDL_Rect* touching) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const SDL_Rect screen{0, 0, w, h};
    int64_t pixels = 0;
    for (size_t i = begin; i < end && i < commands.size(); ++i) {
        SDL_Rect bounds;
        SDL_Rect shown;
        if (!Bounds(commands[i], bounds) || (touching && !SDL_HasIntersection(&bounds, touching))) continue;
        // SDL copies a lone quad as a rectangle; other meshes it fills triangle by triangle, about
        // four times slower per pixel.
        const int64_t weight =
            commands[i].kind == DrawCommand::Kind::Mesh && commands[i].vertices.size() > 4 ? 4 : 1;
        // At 100 by 50 visible pixels a quad counts 5000 and a mesh of eight corners 20000.
        if (SDL_IntersectRect(&bounds, &screen, &shown)) pixels += weight * shown.w * shown.h;
    }
    return pixels;
}

// Brings a picture up to date and leaves the target showing the same. The old picture is copied to
// the target, the area is filled with the background and the commands that touch it are drawn
// again in their order. The stored pixels must stay untouched until the end, because they repair
// what the redrawing spilled outside the area.
void SdlRenderer::MendLayer(Layer& layer, SDL_Surface* target, const std::vector<DrawCommand>& commands,
                            const SDL_Rect& area, Color background) {
    SDL_RenderFlush(renderer);
    CopyPixels(layer.pixels, target);
    // Nothing visible changed, so the copied picture is already right.
    if (area.w <= 0 || area.h <= 0) return;
    // As the clear at the start of a frame fills the target.
    SDL_FillRect(target, &area,
                 SDL_MapRGBA(target->format, Channel(background.r), Channel(background.g),
                             Channel(background.b), Channel(background.a)));
    // Drawn whole, as in a full frame: SDL's clipped scaled copies sample otherwise than unclipped ones.
    for (size_t i = 0; i < layer.length; ++i) {
        const DrawCommand& command = commands[i];
        SDL_Rect bounds;
        const bool clip =
            command.kind == DrawCommand::Kind::PushClip || command.kind == DrawCommand::Kind::PopClip;
        // Clip commands run wherever they stand, so that a redrawn command meets the clip it had
        // in the full frame. Pictures end with no clip open, so the stack is empty again after the
        // loop.
        if (clip || !Bounds(command, bounds) || SDL_HasIntersection(&bounds, &area)) DrawCommandAt(command);
    }
    Flush();
    SDL_RenderFlush(renderer);
    // What was drawn beyond the area is put back, and the picture takes the area.
    CopyOutside(layer.pixels, target, area);
    CopyRect(target, layer.pixels, area);
}

void SdlRenderer::DrawCommandAt(const DrawCommand& command) {
    switch (command.kind) {
        case DrawCommand::Kind::Mesh: DrawMesh(command); break;
        case DrawCommand::Kind::Text:
            // The gathered meshes come earlier in the list and must lie under the text.
            Flush();
            DrawText(command);
            break;
        case DrawCommand::Kind::PushClip: {
            // The gathered meshes still belong to the old clip, so they are drawn before it
            // changes.
            Flush();
            Clip clip{command.x, command.y, command.w, command.h};
            if (!clips.empty()) {
                const Clip& outer = clips.back();
                // A nested clip is cut to the one around it: x from 80 to 130 within 0 to 100
                // leaves 80 to 100. Without overlap the size becomes 0, never negative, and
                // ApplyClip then hides everything.
                const float x0 = std::max(clip.x, outer.x);
                const float y0 = std::max(clip.y, outer.y);
                const float x1 = std::min(clip.x + clip.w, outer.x + outer.w);
                const float y1 = std::min(clip.y + clip.h, outer.y + outer.h);
                clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            clips.push_back(clip);
            ApplyClip();
            break;
        }
        case DrawCommand::Kind::PopClip:
            Flush();
            // A pop without a push is ignored.
            if (!clips.empty()) clips.pop_back();
            ApplyClip();
            break;
    }
}

void SdlRenderer::ApplyClip() {
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Clip& c = clips.back();
    // Rounded outwards, so that partly covered pixels stay visible: x 10.4 with width 5.2 runs
    // from 10 to 16, a width of 6.
    const int x0 = static_cast<int>(std::floor(c.x));
    const int y0 = static_cast<int>(std::floor(c.y));
    const SDL_Rect rect{x0, y0, std::max(0, static_cast<int>(std::ceil(c.x + c.w)) - x0),
                        std::max(0, static_cast<int>(std::ceil(c.y + c.h)) - y0)};
    if (rect.w == 0 || rect.h == 0) {
        // An empty clip hides everything; SDL treats an empty rectangle as no clip at all.
        const SDL_Rect offscreen{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer, &offscreen);
        return;
    }
    SDL_RenderSetClipRect(renderer, &rect);
}

// Sends a mesh one of three ways. If a textured triangle needs clipping, the whole mesh is clipped
// and split; quads of a static texture are tried as scaled copies; the rest joins the batch. A
// mesh that names a texture which cannot be had is not drawn, while one without a texture name is
// drawn in its plain colours.
void SdlRenderer::DrawMesh(const DrawCommand& command) {
    if (command.vertices.empty() || command.indices.empty()) return;
    SDL_Texture* texture = nullptr;
    if (!command.texture.empty()) {
        texture = DynamicTexture::IsDynamicName(command.texture) ? Dynamic(command.texture)
                                                                 : Texture(command.texture);
        if (!texture) return;
    }
    // Consecutive meshes of one texture go to SDL in one call.
    if (texture != batchTexture) Flush();
    batchTexture = texture;
    // Whole-pixel corners: SDL's software rasteriser leaves a one-pixel seam between quads that meet
    // at a fractional coordinate, which shows across every sliced image.
    const auto vertex = [](const DrawVertex& v) {
        return SDL_Vertex{{std::round(v.position.x), std::round(v.position.y)},
                          {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                          {v.uv.x, v.uv.y}};
    };
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const SDL_FRect bounds{0, 0, static_cast<float>(w), static_cast<float>(h)};
    const auto triangleAt = [&](size_t t, SDL_Vertex(&triangle)[3]) {
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t i = command.indices[t + k];
            // A triangle with an index past the vertices is rejected, and the clipping path leaves
            // it out.
            if (i >= command.vertices.size()) return false;
            triangle[k] = vertex(command.vertices[i]);
        }
        return true;
    };
    // Textured triangles that are not upright and reach past the screen are clipped (see
    // ClipTriangle); any other mesh goes to SDL as it is, with its shared corners, so SDL still
    // draws upright quads by its own rectangle path, but for white scaled ones (see CopyScaled).
    bool clip = false;
    // The first triangle found decides for the whole mesh, and without a texture the search does
    // not run.
    for (size_t t = 0; texture && !clip && t + 2 < command.indices.size(); t += 3) {
        SDL_Vertex triangle[3];
        clip = triangleAt(t, triangle) && NeedsClipping(triangle, bounds, LONGEST_TURNED_EDGE);
    }
    if (!clip) {
        const std::vector<uint32_t>& indices = command.indices;
        meshVertices.clear();
        for (const DrawVertex& v : command.vertices) meshVertices.push_back(vertex(v));
        // Where this mesh's corners start in the batch, or -1 while they are not in it. With 12
        // corners batched before, index 2 becomes 14. CopyScaled empties the batch, so the corners
        // are put in again when a later quad needs them, and Flush has reset batchTexture by then
        // as well.
        int base = -1;
        const auto add = [&](size_t from, size_t to) {
            if (base < 0) {
                if (texture != batchTexture) Flush();
                batchTexture = texture;
                base = static_cast<int>(batchVertices.size());
                batchVertices.insert(batchVertices.end(), meshVertices.begin(), meshVertices.end());
            }
            for (size_t k = from; k < to; ++k)
                if (indices[k] < meshVertices.size())
                    batchIndices.push_back(base + static_cast<int>(indices[k]));
        };
        // A dynamic texture's pixels change under one name, so its regions are not kept scaled.
        bool quads = texture && !DynamicTexture::IsDynamicName(command.texture) && indices.size() % 6 == 0;
        // UprightQuad reads the corners through these indices, so one index out of range rules out
        // the quad path for the mesh.
        for (size_t k = 0; quads && k < indices.size(); ++k) quads = indices[k] < meshVertices.size();
        if (!quads) {
            add(0, indices.size());
            return;
        }
        for (size_t t = 0; t < indices.size(); t += 6) {
            std::array<uint32_t, 4> corners{};
            if (UprightQuad(meshVertices.data(), &indices[t], &indices[t + 3], corners) &&
                CopyScaled(texture, command.texture, meshVertices[corners[0]], meshVertices[corners[2]])) {
                base = -1;  // the batch was drawn before the copy
                continue;
            }
            add(t, t + 6);
        }
        return;
    }
    std::vector<SDL_Vertex> clipped;
    std::vector<SDL_Vertex> pieces;
    for (size_t t = 0; t + 2 < command.indices.size(); t += 3) {
        SDL_Vertex triangle[3];
        if (!triangleAt(t, triangle)) continue;
        clipped.clear();
        ClipTriangle(triangle, bounds, clipped);
        for (size_t k = 0; k + 2 < clipped.size(); k += 3) {
            const SDL_Vertex piece[3] = {clipped[k], clipped[k + 1], clipped[k + 2]};
            pieces.clear();
            SplitTriangle(piece, LONGEST_TURNED_EDGE, pieces);
            for (const SDL_Vertex& v : pieces) {
                // Split pieces share no corners, so the indices simply count on from the end of
                // the batch.
                batchIndices.push_back(static_cast<int>(batchVertices.size()));
                batchVertices.push_back(v);
            }
        }
    }
}

// Draws an upright quad by copying a texture already scaled to its size, made on first use. False
// means that nothing of the quad was drawn and the caller must batch it.
bool SdlRenderer::CopyScaled(SDL_Texture* texture, const std::string& path, const SDL_Vertex& topLeft,
                             const SDL_Vertex& bottomRight) {
    const SDL_Color& c = topLeft.color;
    if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
    int textureW = 0;
    int textureH = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH) != 0) return false;
    // The region as SDL's software renderer takes it from the texture coordinates of a quad.
    const auto along = [](float uv, int size) { return uv * static_cast<float>(size); };
    SDL_Rect from;
    // On a texture 256 pixels wide, coordinates 0.25 and 0.75 give x 64 and a width of 128.
    from.x = static_cast<int>(along(topLeft.tex_coord.x, textureW));
    from.y = static_cast<int>(along(topLeft.tex_coord.y, textureH));
    from.w = static_cast<int>(along(bottomRight.tex_coord.x, textureW) - static_cast<float>(from.x));
    from.h = static_cast<int>(along(bottomRight.tex_coord.y, textureH) - static_cast<float>(from.y));
    const SDL_Rect to{static_cast<int>(topLeft.position.x), static_cast<int>(topLeft.position.y),
                      static_cast<int>(bottomRight.position.x - topLeft.position.x),
                      static_cast<int>(bottomRight.position.y - topLeft.position.y)};
    // Empty regions and those reaching outside the texture are left to the ordinary path, and so
    // are quads drawn at the region's own size, which need no scaling.
    if (from.w <= 0 || from.h <= 0 || from.x < 0 || from.y < 0 || from.x + from.w > textureW ||
        from.y + from.h > textureH || to.w <= 0 || to.h <= 0 || (from.w == to.w && from.h == to.h))
        return false;
    int screenW = 0;
    int screenH = 0;
    SDL_GetRendererOutputSize(renderer, &screenW, &screenH);
    const int64_t pixels = static_cast<int64_t>(to.w) * to.h;
    // No single copy may hold more pixels than the screen.
    if (pixels > static_cast<int64_t>(screenW) * screenH) return false;
    // The position is not part of the key, so an image that moves keeps its copy, while one that
    // changes size needs a new copy for each size in whole pixels.
    const ScaledKey key{path, reinterpret_cast<uintptr_t>(texture), from.x, from.y, from.w, from.h, to.w,
                        to.h};
    auto found = scaledCopies.find(key);
    if (found == scaledCopies.end()) {
        Flush();
        ScaledCopy copy;
        copy.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, to.w, to.h);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        bool made = copy.texture && SDL_SetRenderTarget(renderer, copy.texture) == 0;
        if (made) {
            // Unblended and unmodulated: SDL stretches such a copy by its fast path.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            made = SDL_RenderCopy(renderer, texture, &from, nullptr) == 0;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer, previous);
            // Switching the render target can disturb the clip, so the current one is set again.
            ApplyClip();
        }
        if (!made) {
            if (copy.texture) SDL_DestroyTexture(copy.texture);
            return false;
        }
        SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
        copy.pixels = pixels;
        // This is the sum over the cached copies. Whatever erases a copy must subtract its pixels,
        // or the limit in DropOldScaledCopies is measured against a wrong total.
        scaledPixels += pixels;
        found = scaledCopies.emplace(key, copy).first;
    }
    found->second.lastUsed = frame;
    // Meshes batched before this quad have to be drawn beneath it.
    Flush();
    SDL_RenderCopy(renderer, found->second.texture, nullptr, &to);
    return true;
}

void SdlRenderer::DropOldScaledCopies() {
    int screenW = 0;
    int screenH = 0;
    SDL_GetRendererOutputSize(renderer, &screenW, &screenH);
    const int64_t most = SCALED_COPY_SCREENS * screenW * screenH;
    for (auto it = scaledCopies.begin(); it != scaledCopies.end();) {
        // A copy last used in frame 100 survives frame 130 and is dropped in frame 131.
        if (frame - it->second.lastUsed > SCALED_COPY_FRAMES) {
            scaledPixels -= it->second.pixels;
            SDL_DestroyTexture(it->second.texture);
            it = scaledCopies.erase(it);
        } else {
            ++it;
        }
    }
    // Past the limit the least recently used copies go first, and even copies used in this frame
    // may go. On 400 by 300 pixels the limit is 240000.
    while (scaledPixels > most && !scaledCopies.empty()) {
        auto oldest = scaledCopies.begin();
        for (auto it = scaledCopies.begin(); it != scaledCopies.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        scaledPixels -= oldest->second.pixels;
        SDL_DestroyTexture(oldest->second.texture);
        scaledCopies.erase(oldest);
    }
}

// Sends the gathered meshes in one call and empties the batch. The texture is reset to nullptr,
// which is also the value for meshes without one, so DrawMesh sets it again before adding corners.
void SdlRenderer::Flush() {
    if (!batchIndices.empty()) {
        SDL_RenderGeometry(renderer, batchTexture, batchVertices.data(),
                           static_cast<int>(batchVertices.size()), batchIndices.data(),
                           static_cast<int>(batchIndices.size()));
    }
    batchVertices.clear();
    batchIndices.clear();
    batchTexture = nullptr;
}

// Finds or makes the rendering of a text. The result is nullptr when there is nothing to draw: no
// text, no font or full transparency. A rendering that failed is cached as an entry without a
// texture and not tried again while it stays cached, so callers check both the entry and its
// texture.
SdlRenderer::TextEntry* SdlRenderer::RenderedText(const DrawCommand& command) {
    if (command.text.empty() || !font || command.color.a <= 0) return nullptr;
    TTF_Font* ttf = font->At(command.fontSize);
    if (!ttf) return nullptr;
    const int wrapWidth = WrapWidth(command);
    auto found = texts.find(TextKey(command));
    if (found == texts.end()) {
        // White, because DrawText multiplies by the command's colour and white gives that colour
        // unchanged.
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* rendered = nullptr;
        const bool multiline = wrapWidth > 0 || command.text.find('\n') != std::string::npos;
        if (multiline) {
            const int align = static_cast<int>(command.align) % 3;
            // Texts of one size share the font object, so the alignment is set before each wrapped
            // rendering.
            TTF_SetFontWrappedAlign(ttf, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                         : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                      : TTF_WRAPPED_ALIGN_RIGHT);
            // With a wrap width of 0 SDL_ttf breaks only at the newlines in the text.
            rendered = TTF_RenderUTF8_Blended_Wrapped(ttf, command.text.c_str(), white,
                                                      static_cast<Uint32>(wrapWidth));
        } else {
            rendered = TTF_RenderUTF8_Blended(ttf, command.text.c_str(), white);
        }
        TextEntry entry;
        if (rendered) {
            entry.texture = SDL_CreateTextureFromSurface(renderer, rendered);
            entry.width = rendered->w;
            entry.height = rendered->h;
            SDL_FreeSurface(rendered);
        }
        found = texts.emplace(TextKey(command), entry).first;
    }
    // Bounds comes through here too, so a text under a reused picture may count as used without
    // being drawn.
    found->second.lastUsed = frame;
    return &found->second;
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    const TextEntry* entry = RenderedText(command);
    if (!entry || !entry->texture) return;
    // Commands of different colours can share this texture, so its tint is set before each copy
    // and nothing may rely on the last one.
    SDL_SetTextureColorMod(entry->texture, Channel(command.color.r), Channel(command.color.g),
                           Channel(command.color.b));
    SDL_SetTextureAlphaMod(entry->texture, Channel(command.color.a));
    const SDL_FRect dst = TextPlace(command, entry->width, entry->height);
    SDL_RenderCopyF(renderer, entry->texture, nullptr, &dst);
}

void SdlRenderer::Present() {
    // Offscreen the surface itself is the result, so there is nothing to present.
    if (!surface) SDL_RenderPresent(renderer);
}

bool SdlRenderer::SavePng(const std::string& file) {
    const int w = Width();
    const int h = Height();
    std::vector<uint32_t> pixels = ReadPixels();
    if (pixels.empty()) return false;
    // The surface borrows the pixels without copying them, so the vector must outlive it.
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = shot && IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) Log::Error("Screenshot could not be written to " + file + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

// Returns packed rows from the top down, or an empty vector when reading fails or the output has
// no size. For a window, read after Draw and before Present, since SDL does not promise the
// contents of the back buffer after presenting.
std::vector<uint32_t> SdlRenderer::ReadPixels() {
    const int w = Width();
    const int h = Height();
    std::vector<uint32_t> pixels(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)));
    if (pixels.empty() ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
        return {};
    }
    return pixels;
}

}  // namespace engine
