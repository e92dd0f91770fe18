#pragma once

#include "engine/core/LoadRequest.h"
#include "engine/core/PixelImage.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Turns texture files into pixels, each file decoded once for everything that needs it: the
// renderer's textures, and the code that reads a picture's contents (the scratch cover, its brush).
// The toolkit has no image format of its own: the runner installs a decoder from the platform
// layer, and without one every picture decodes to nothing.
//
// Decoded pictures are kept by file path until a store (the window's renderer) adopts them as
// textures; the store then holds the only copy, and a region read later comes back from it.
class ImageDecoder {
public:
    // Decodes a texture file (a path under the asset root, as Sprite::texture names it); nothing,
    // with the reason in why, when the file cannot be read or decoded. It may run on a worker
    // thread, so it must not log or touch anything but the file.
    using Function =
        std::function<std::optional<PixelImage>(const std::string& textureFile, std::string& why)>;

    // Where decoded pictures go to be drawn. adopt takes a picture and says whether it now holds
    // it; readBack returns a region of a picture it holds, or nothing.
    struct Store {
        std::function<bool(const std::string& textureFile, const PixelImage& image)> adopt;
        std::function<std::optional<PixelImage>(const std::string& textureFile, const RectI& region)>
            readBack;
    };

    // How Prefetch decodes: not at all (headless runs, which draw nothing ahead), at the start of
    // the next frame (tests), or on a worker thread while the frames go on (the window).
    enum class Ahead { Never, NextFrame, Worker };

    // Replaces the decoder and forgets the textures decoded so far; an empty function uninstalls it.
    static void Install(Function decoder);
    static bool Installed();
    // Decodes a file now, outside the cache; nothing, with a warning line, when it fails.
    static std::optional<PixelImage> Decode(const std::string& textureFile);

    // The file's pixels, decoded once: from the cache, from a prefetch (waiting for it to finish),
    // read back from the store, or decoded now. nullptr, with one warning line per file, when the
    // file cannot be decoded or no decoder is installed.
    static std::shared_ptr<const PixelImage> Shared(const std::string& textureFile);
    // The sprite's region of its texture, in the file's own pixels (Sprite::PixelRect); nothing
    // without a sprite, a decoder or a region inside the texture. A dynamic texture's sprite reads
    // its pixels.
    static std::optional<PixelImage> DecodeSprite(const Sprite& sprite);

    static void SetAhead(Ahead mode);
    static Ahead GetAhead();
    // Starts decoding a file ahead of its first use, as SetAhead says; the request completes (at
    // the start of a later frame) once the pixels are in the cache or the store, or at once when
    // nothing is decoded ahead or the file is known already.
    static LoadRequestPtr<bool> Prefetch(const std::string& textureFile);

    // Installs the store (an empty one uninstalls it). Pictures decoded ahead go to it as they
    // finish; pictures decoded on demand go to it when it says so through Adopted.
    static void InstallStore(Store store);
    // The store now holds the file's picture: the cache forgets its pixels.
    static void Adopted(const std::string& textureFile);

    // Forgets the decoded textures (the decoder and the store stay).
    static void ClearCache();
};

}  // namespace engine
