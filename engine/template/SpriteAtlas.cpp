/*
 * Builds sprite atlases from a JSON description and the header of the PNG it names. Load answers
 * from a cache keyed by path and falls back to Read, which checks the header members, finds the
 * texture's size and then turns each frame into a sprite. A fault in the header or texture refuses
 * the atlas, while a faulty frame costs only that frame. Sprite references go through Load too, so
 * they share the cached atlas.
 */
#include "engine/template/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/template/PngSize.h"
#include "engine/template/Record.h"

#include <array>
#include <cmath>
#include <map>
#include <set>

namespace engine {
namespace {

// One element of "frames", in design pixels. Members the JSON omits keep these defaults, so a
// frame without "w" or "h" has size 0 and is refused by FrameFault.
struct AtlasFrame {
    std::string name;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    Vec2 pivot{0.5f, 0.5f};
    std::array<float, 4> border{};

    static const FieldSet<AtlasFrame>& Fields() {
        static const auto fields = FieldSet<AtlasFrame>()
                                       .Add("name", &AtlasFrame::name)
                                       .Add("x", &AtlasFrame::x)
                                       .Add("y", &AtlasFrame::y)
                                       .Add("w", &AtlasFrame::w)
                                       .Add("h", &AtlasFrame::h)
                                       .Add("pivot", &AtlasFrame::pivot)
                                       .Add("border", &AtlasFrame::border);
        return fields;
    }
};

struct AtlasHeader {
    std::string texture;
    float scale = 1;

    static const FieldSet<AtlasHeader>& Fields() {
        static const auto fields =
            FieldSet<AtlasHeader>().Add("texture", &AtlasHeader::texture).Add("scale", &AtlasHeader::scale);
        return fields;
    }
};

// Texture pixels per design pixel beyond this are refused: no atlas is stored sharper than that.
constexpr float LARGEST_SCALE = 4;

using AtlasCache = std::map<std::string, SpriteAtlas::Ptr, std::less<>>;

// The first use registers the callback that empties the cache. That callback calls Cache() itself,
// so it must not run until this initialisation has finished.
AtlasCache& Cache() {
    static AtlasCache cache = [] {
        Services::Register("SpriteAtlas", [] { Cache().clear(); });
        return AtlasCache{};
    }();
    return cache;
}

std::string Prefix(std::string_view path) { return "Atlas \"" + std::string(path) + "\": "; }

// Logs the issues of one part of the file; returns whether any was an error.
bool Report(const std::string& path, const std::vector<FieldIssue>& issues, std::string_view where) {
    bool failed = false;
    for (FieldIssue issue : issues) {
        // Issue paths start at the frame, so the frame's place is put in front: "pivot" inside
        // "frames[2]" is logged as "frames[2].pivot". An issue about the frame as a whole gets the
        // place alone.
        if (!where.empty()) issue.path = std::string(where) + (issue.path.empty() ? "" : "." + issue.path);
        const bool unknown = issue.kind == FieldIssue::Kind::UnknownMember;
        // Everything but an undeclared member counts as failure here, Missing and Clamped
        // included.
        failed = failed || !unknown;
        Log::Write(unknown ? LogLevel::Warning : LogLevel::Error, Prefix(path) + issue.Text());
    }
    return failed;
}

// Why a frame cannot be cut from a texture of this size, or "" when it can.
std::string FrameFault(const AtlasFrame& frame, int width, int height) {
    if (frame.w <= 0 || frame.h <= 0) return "has no size";
    // Subtracting the size, already known to be positive, avoids the int overflow that x + w could
    // cause with huge values. In a texture 256 wide, a frame 120 wide may start at x 136 at most.
    if (frame.x < 0 || frame.y < 0 || frame.x > width - frame.w || frame.y > height - frame.h)
        return "(x " + std::to_string(frame.x) + ", y " + std::to_string(frame.y) + ", w " +
               std::to_string(frame.w) + ", h " + std::to_string(frame.h) + ") lies outside the " +
               std::to_string(width) + " x " + std::to_string(height) + " texture";
    const auto& [left, bottom, right, top] = frame.border;
    // Opposite borders may meet but not overlap: left 60 and right 60 fit a frame 120 wide.
    if (left < 0 || bottom < 0 || right < 0 || top < 0 || left + right > static_cast<float>(frame.w) ||
        bottom + top > static_cast<float>(frame.h))
        return "has borders that do not fit inside it";
    return "";
}

}  // namespace

SpriteAtlas::Ptr SpriteAtlas::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    Ptr atlas = Read(std::string(path));
    // Only a successful read is cached, so a path that failed is read, and its error logged, again
    // on the next call.
    if (atlas) cache.emplace(std::string(path), atlas);
    return atlas;
}

LoadRequestPtr<SpriteAtlas::Ptr> SpriteAtlas::LoadAsync(std::string_view path) {
    return Resources::LoadAsync<Ptr>([path = std::string(path)] { return Load(path); });
}

SpriteRef SpriteAtlas::LoadSprite(std::string_view reference) {
    // The last '#' splits the reference, so an atlas path may contain one but a sprite name may
    // not.
    const size_t hash = reference.rfind('#');
    if (hash == std::string_view::npos) {
        Log::Error("Sprite reference \"" + std::string(reference) + "\" is not of the form \"atlas#sprite\"");
        return nullptr;
    }
    Ptr atlas = Load(reference.substr(0, hash));
    return atlas ? atlas->GetSprite(reference.substr(hash + 1)) : nullptr;
}

SpriteRef SpriteAtlas::GetSprite(std::string_view name) const {
    SpriteRef sprite = FindSprite(name);
    if (!sprite) Log::Error(Prefix(path) + "no sprite \"" + std::string(name) + "\"");
    return sprite;
}

SpriteRef SpriteAtlas::FindSprite(std::string_view name) const {
    for (const auto& sprite : sprites)
        if (sprite->name == name) return sprite;
    return nullptr;
}

SpriteAtlas::Ptr SpriteAtlas::Read(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error(Prefix(path) + "no such asset");
        return nullptr;
    }
    std::string why;
    auto json = ParseJson(*text, &why);
    if (!json || !json->is_object()) {
        Log::Error(Prefix(path) + (json ? Expected("an object", *json) : "not JSON (" + why + ")"));
        return nullptr;
    }
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    // For "Atlas/Common" the folder is "Atlas/" and the default texture "Common.png". The folder
    // keeps its slash, or stays empty when the path has none.
    AtlasHeader header{path.substr(folder.size()) + ".png"};
    ReadContext headerContext;
    // The appliers overwrite only what the JSON gives, so the default texture name survives when
    // "texture" is absent. No template instance is involved, hence the null.
    for (const auto& apply : AtlasHeader::Fields().Compile(*json, headerContext)) apply(header, nullptr);
    // Undeclared members are looked for by hand because AtlasHeader does not declare "frames",
    // which is read separately below. They only cause warnings.
    for (auto it = json->begin(); it != json->end(); ++it)
        if (it.key() != "texture" && it.key() != "frames" && it.key() != "scale")
            headerContext.Unknown(it.key());
    if (Report(path, headerContext.Issues(), "")) return nullptr;
    // Written as a negated range so that NaN would be refused as well. A refused scale does not
    // refuse the atlas.
    if (!(header.scale > 0 && header.scale <= LARGEST_SCALE)) {
        Log::Error(Prefix(path) + "scale " + std::to_string(header.scale) +
                   " refused; the texture is read at 1");
        header.scale = 1;
    }

    const std::string texturePath = folder + header.texture;
    auto file = Resources::Resolve(texturePath, {""});
    // Only the header bytes are requested, as the size is all that is needed here.
    auto pngHeader = file ? Resources::ReadResolvedFile(*file, PNG_HEADER_BYTES) : std::nullopt;
    if (!pngHeader) {
        Log::Error(Prefix(path) + "no texture \"" + texturePath + "\"");
        return nullptr;
    }
    auto size = ReadPngSize(*pngHeader);
    if (!size) {
        Log::Error(Prefix(path) + "\"" + texturePath + "\" is not a PNG file");
        return nullptr;
    }

    // Held as non-const while it is filled; callers receive it as a pointer to const.
    auto atlas = std::shared_ptr<SpriteAtlas>(new SpriteAtlas());
    atlas->path = path;
    atlas->texture = file->string();
    atlas->width = size->width;
    atlas->height = size->height;
    atlas->scale = header.scale;
    // Frames are given, and checked, in design pixels.
    const int designWidth = static_cast<int>(std::lround(static_cast<float>(size->width) / header.scale));
    // A 512 x 256 texture at scale 0.5 stands for 1024 x 512 design pixels, and frames are checked
    // against that larger size.
    const int designHeight = static_cast<int>(std::lround(static_cast<float>(size->height) / header.scale));

    // Stands in when "frames" is absent, giving an atlas without sprites. It must outlive list,
    // which may refer to it.
    const Json empty = Json::array();
    auto frames = json->find("frames");
    const Json& list = frames == json->end() ? empty : *frames;
    if (!list.is_array()) {
        Log::Error(Prefix(path) + "member \"frames\": " + Expected("a list", list));
        return nullptr;
    }
    std::set<std::string, std::less<>> names;
    for (size_t i = 0; i < list.size(); ++i) {
        AtlasFrame frame;
        const std::string where = "frames[" + std::to_string(i) + "]";
        if (Report(path, ReadRecord(list[i], frame, true), where)) continue;
        if (frame.name.empty()) {
            Log::Error(Prefix(path) + "frame " + std::to_string(i) + " has no name");
            continue;
        }
        if (const std::string fault = FrameFault(frame, designWidth, designHeight); !fault.empty()) {
            Log::Error(Prefix(path) + "frame \"" + frame.name + "\" " + fault);
            continue;
        }
        // The name is recorded only after the other checks pass, so a faulty frame does not block
        // a later good one of the same name.
        if (!names.insert(frame.name).second) {
            Log::Error(Prefix(path) + "frame \"" + frame.name + "\" is listed twice; the first is kept");
            continue;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = frame.name;
        sprite->texture = atlas->texture;
        sprite->rect = {frame.x, frame.y, frame.w, frame.h};
        // The design size, not the PNG's own, so that it is in the same units as rect; pixelScale
        // leads back to texture pixels.
        sprite->textureWidth = designWidth;
        sprite->textureHeight = designHeight;
        sprite->pixelScale = header.scale;
        sprite->pivot = frame.pivot;
        sprite->borderLeft = frame.border[0];
        sprite->borderBottom = frame.border[1];
        sprite->borderRight = frame.border[2];
        sprite->borderTop = frame.border[3];
        atlas->sprites.push_back(std::move(sprite));
    }
    return atlas;
}

}  // namespace engine
