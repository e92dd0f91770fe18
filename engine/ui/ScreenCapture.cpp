/*
 * Holds one replaceable capture function and turns its picture into a texture of the screen's
 * size. Capture creates the texture first, then calls the function, checks the result, and copies
 * or rescales it. Each failure path returns the texture as it was created, so callers need no
 * separate error case.
 */
#include "engine/ui/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {
namespace {

ScreenCapture::Function& Capturer() {
    static ScreenCapture::Function& capturer = []() -> ScreenCapture::Function& {
        static ScreenCapture::Function f;
        // Emptying the function also destroys whatever it had captured.
        Services::Register("engine.ui.ScreenCapture", [] { f = nullptr; });
        return f;
    }();
    return capturer;
}

// The pixel count must match the stated size because the copies index by width and height without
// further checks. The product is taken in size_t, where two large ints do not overflow as int
// would.
bool Valid(const PixelImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
}

// Nearest-pixel copy of an image onto a texture of another size.
void Scale(const PixelImage& image, DynamicTexture& texture) {
    uint32_t* out = texture.Pixels();
    const int w = texture.Width();
    const int h = texture.Height();
    for (int y = 0; y < h; ++y) {
        // Scales the row index down to the source: with 4 source rows and 8 target rows, y = 5
        // reads row 5 * 4 / 8 = 2. The 64-bit product avoids overflow on large pictures.
        const int sy =
            std::min(static_cast<int>(static_cast<int64_t>(y) * image.height / h), image.height - 1);
        const uint32_t* row = image.pixels.data() + static_cast<size_t>(sy) * image.width;
        for (int x = 0; x < w; ++x) {
            const int sx =
                std::min(static_cast<int>(static_cast<int64_t>(x) * image.width / w), image.width - 1);
            out[static_cast<size_t>(y) * w + x] = row[sx];
        }
    }
}

}  // namespace

void ScreenCapture::Install(Function capturer) { Capturer() = std::move(capturer); }

bool ScreenCapture::Installed() { return static_cast<bool>(Capturer()); }

std::shared_ptr<DynamicTexture> ScreenCapture::Capture() {
    auto texture = DynamicTexture::Create(Screen::Width(), Screen::Height());
    const Function& capturer = Capturer();
    if (!capturer) {
        Log::Info("Screen capture: no capturer installed, the capture is transparent");
        return texture;
    }
    std::optional<PixelImage> image = capturer();
    if (!image || !Valid(*image)) {
        Log::Warning("Screen capture failed, the capture is transparent");
        return texture;
    }
    if (image->width == texture->Width() && image->height == texture->Height())
        std::copy(image->pixels.begin(), image->pixels.end(), texture->Pixels());
    else Scale(*image, *texture);
    // The pixels were written through a raw pointer, so the change is announced separately.
    texture->MarkAllDirty();
    return texture;
}

}  // namespace engine
