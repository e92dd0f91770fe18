/*
 * Gets a clip's encoded bytes through Resources, has ReadClipHeader check them and keeps a clip
 * that passes in a map by resource path, so that later loads share one object. A failed load
 * leaves nothing in the map, so the next call for that path tries again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"

#include <map>

namespace engine {
namespace {

using ClipCache = std::map<std::string, AudioClip::Ptr, std::less<>>;

ClipCache& Cache() {
    // The initialiser runs once, on first use, so the reset callback is registered a single time
    // however many clips are loaded.
    static ClipCache cache = [] {
        Services::Register("AudioClips", [] { Cache().clear(); });
        return ClipCache{};
    }();
    return cache;
}

}  // namespace

AudioClip::Ptr AudioClip::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto found = cache.find(resourcePath); found != cache.end()) return found->second;
    std::optional<std::string> bytes =
        Resources::LoadBytes(resourcePath, {EXTENSIONS[0], EXTENSIONS[1], EXTENSIONS[2]});
    if (!bytes) return nullptr;
    std::string why;
    Ptr clip = FromBytes(std::string(resourcePath), std::move(*bytes), &why);
    if (!clip) {
        Log::Error("Audio clip \"" + std::string(resourcePath) + "\" could not be read: " + why);
        return nullptr;
    }
    cache.emplace(std::string(resourcePath), clip);
    return clip;
}

AudioClip::Ptr AudioClip::FromBytes(std::string name, std::string bytes, std::string* why) {
    std::optional<ClipHeader> header = ReadClipHeader(bytes, why);
    if (!header) return nullptr;
    return Ptr(new AudioClip(std::move(name), std::move(bytes), *header));
}

}  // namespace engine
