#include "engine/platform/sdl/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlImageDecoder.h"
#include "engine/platform/sdl/TriangleClip.h"
#include "engine/ui/DynamicTexture.h"
#include "engine/ui/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rendered texts kept for reuse; past this many, the least recently used are dropped.
constexpr size_t TEXT_CACHE_LIMIT = 512;
// Turned textured triangles reach SDL in pieces no longer than this on any edge (see SplitTriangle).
constexpr float LONGEST_TURNED_EDGE = 128;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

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
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, std::move(font)));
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
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("Window renderer failed: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, std::move(font)));
}

SdlRenderer::SdlRenderer(SDL_Renderer* sdlRenderer, SDL_Surface* target, std::shared_ptr<SdlFont> uiFont)
    : renderer(sdlRenderer), surface(target), font(std::move(uiFont)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    if (sharing) ImageDecoder::InstallStore({});
    for (auto& [path, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, entry] : texts)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [name, entry] : dynamicTextures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    SDL_DestroyRenderer(renderer);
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
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, previous);
    }
    SDL_DestroyTexture(target);
    if (!read) return std::nullopt;
    return image;
}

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
        const RectI r = current && dirty ? *dirty : RectI{0, 0, w, h};
        const SDL_Rect rect{r.x, r.y, r.w, r.h};
        const uint32_t* pixels = source->Pixels() + static_cast<size_t>(r.y) * w + r.x;
        if (SDL_UpdateTexture(entry.texture, &rect, pixels, w * static_cast<int>(sizeof(uint32_t))) != 0)
            Log::Error("Dynamic texture " + name + " could not be updated: " + SDL_GetError());
        entry.version = source->Version();
    }
    return entry.texture;
}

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

void SdlRenderer::Draw(const DrawList& list, Color background) {
    ++frame;
    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Channel(background.r), Channel(background.g), Channel(background.b),
                           Channel(background.a));
    SDL_RenderClear(renderer);
    for (const DrawCommand& command : list.Commands()) {
        switch (command.kind) {
            case DrawCommand::Kind::Mesh: DrawMesh(command); break;
            case DrawCommand::Kind::Text:
                Flush();
                DrawText(command);
                break;
            case DrawCommand::Kind::PushClip: {
                Flush();
                Clip clip{command.x, command.y, command.w, command.h};
                if (!clips.empty()) {
                    const Clip& outer = clips.back();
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
                if (!clips.empty()) clips.pop_back();
                ApplyClip();
                break;
        }
    }
    Flush();
    DropGoneDynamicTextures();
    if (texts.size() > TEXT_CACHE_LIMIT) {
        std::vector<std::pair<uint64_t, std::string>> byAge;
        for (auto& [key, entry] : texts) byAge.emplace_back(entry.lastUsed, key);
        std::sort(byAge.begin(), byAge.end());
        for (size_t i = 0; i < byAge.size() - TEXT_CACHE_LIMIT / 2; ++i) {
            SDL_DestroyTexture(texts[byAge[i].second].texture);
            texts.erase(byAge[i].second);
        }
    }
}

void SdlRenderer::ApplyClip() {
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Clip& c = clips.back();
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
            if (i >= command.vertices.size()) return false;
            triangle[k] = vertex(command.vertices[i]);
        }
        return true;
    };
    // Textured triangles that are not upright and reach past the screen are clipped (see
    // ClipTriangle); any other mesh goes to SDL as it is, with its shared corners, so SDL still
    // draws upright quads by its own rectangle path.
    bool clip = false;
    for (size_t t = 0; texture && !clip && t + 2 < command.indices.size(); t += 3) {
        SDL_Vertex triangle[3];
        clip = triangleAt(t, triangle) && NeedsClipping(triangle, bounds, LONGEST_TURNED_EDGE);
    }
    if (!clip) {
        const int base = static_cast<int>(batchVertices.size());
        for (const DrawVertex& v : command.vertices) batchVertices.push_back(vertex(v));
        for (uint32_t i : command.indices)
            if (i < command.vertices.size()) batchIndices.push_back(base + static_cast<int>(i));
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
                batchIndices.push_back(static_cast<int>(batchVertices.size()));
                batchVertices.push_back(v);
            }
        }
    }
}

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

void SdlRenderer::DrawText(const DrawCommand& command) {
    if (command.text.empty() || !font || command.color.a <= 0) return;
    TTF_Font* ttf = font->At(command.fontSize);
    if (!ttf) return;
    const int wrapWidth = command.wrap ? std::max(1, static_cast<int>(std::lround(command.w))) : 0;
    const std::string key = std::to_string(std::lround(command.fontSize)) + "|" + std::to_string(wrapWidth) +
                            "|" + std::to_string(static_cast<int>(command.align)) + "|" + command.text;
    auto found = texts.find(key);
    if (found == texts.end()) {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* rendered = nullptr;
        const bool multiline = wrapWidth > 0 || command.text.find('\n') != std::string::npos;
        if (multiline) {
            const int align = static_cast<int>(command.align) % 3;
            TTF_SetFontWrappedAlign(ttf, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                         : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                      : TTF_WRAPPED_ALIGN_RIGHT);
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
        found = texts.emplace(key, entry).first;
    }
    TextEntry& entry = found->second;
    entry.lastUsed = frame;
    if (!entry.texture) return;
    const int column = static_cast<int>(command.align) % 3;
    const int row = static_cast<int>(command.align) / 3;
    const auto width = static_cast<float>(entry.width);
    const auto height = static_cast<float>(entry.height);
    const float x = command.x + (column == 0 ? 0 : column == 1 ? (command.w - width) / 2 : command.w - width);
    const float y = command.y + (row == 0 ? 0 : row == 1 ? (command.h - height) / 2 : command.h - height);
    SDL_SetTextureColorMod(entry.texture, Channel(command.color.r), Channel(command.color.g),
                           Channel(command.color.b));
    SDL_SetTextureAlphaMod(entry.texture, Channel(command.color.a));
    const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(entry.width),
                        static_cast<float>(entry.height)};
    SDL_RenderCopyF(renderer, entry.texture, nullptr, &dst);
}

void SdlRenderer::Present() {
    if (!surface) SDL_RenderPresent(renderer);
}

bool SdlRenderer::SavePng(const std::string& file) {
    const int w = Width();
    const int h = Height();
    std::vector<uint32_t> pixels = ReadPixels();
    if (pixels.empty()) return false;
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = shot && IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) Log::Error("Screenshot could not be written to " + file + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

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
