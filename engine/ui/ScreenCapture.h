#pragma once

#include "engine/core/PixelImage.h"
#include "engine/ui/DynamicTexture.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

// The screen as it was last drawn, for transitions that show the old picture while the scene
// changes beneath. The runner installs the capturer (it owns the renderers); capturing costs
// nothing until someone asks.
class ScreenCapture {
public:
    // Reads the last drawn frame; nothing when it cannot.
    using Function = std::function<std::optional<PixelImage>()>;

    // Replaces the capturer; an empty function uninstalls it.
    static void Install(Function capturer);
    static bool Installed();
    // The last drawn frame as a texture of the screen's pixel size (Screen::Width × Height; a
    // capture of another size is scaled to it). Without a capturer, or when it fails: a fully
    // transparent texture of that size, with a log line.
    static std::shared_ptr<DynamicTexture> Capture();
};

}  // namespace engine
