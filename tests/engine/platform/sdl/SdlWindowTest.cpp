/*
 * Checks how SDL window events turn into platform events, and how a window opens, gets its
 * software renderer, follows a resize and is shown. The event test needs no window and runs from a
 * table. The window tests first set the environment through ScopedEnvironment, because SDL reads
 * its video driver from there when the window is made. With the offscreen driver they can run on a
 * machine without a display.
 */
#include "engine/platform/sdl/SdlEventMap.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::PlatformEvent;

// Sets or clears environment variables for its lifetime.
class ScopedEnvironment {
public:
    // Notes the present value before changing it, copied into a string because setenv may
    // invalidate the pointer from getenv. A null value removes the variable, and the returned
    // reference lets calls be chained.
    ScopedEnvironment& Set(const char* name, const char* value) {
        if (const char* old = std::getenv(name)) saved.push_back({name, std::string(old)});
        else saved.push_back({name, std::nullopt});
        if (value) setenv(name, value, 1);
        else unsetenv(name);
        return *this;
    }
    ~ScopedEnvironment() {
        // Undone newest first, so a name set twice ends at its first value: from A, setting B and
        // then C saves A and B, and the loop puts back B, then A.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }

private:
    // An empty optional means the variable did not exist and must be removed again, which differs
    // from existing with an empty value.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(SdlEventMapTest, HidingPausesAndRestoringResumesWhileFocusChangesNothing) {
    struct Case {
        Uint8 windowEvent;
        // No kind means that MapSdlEvent must return false for the event.
        std::optional<PlatformEvent::Kind> kind;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, std::nullopt},
        {SDL_WINDOWEVENT_FOCUS_GAINED, std::nullopt},
        {SDL_WINDOWEVENT_MINIMIZED, PlatformEvent::Kind::Hidden},
        {SDL_WINDOWEVENT_HIDDEN, PlatformEvent::Kind::Hidden},
        {SDL_WINDOWEVENT_RESTORED, PlatformEvent::Kind::Shown},
        {SDL_WINDOWEVENT_SHOWN, PlatformEvent::Kind::Shown},
        {SDL_WINDOWEVENT_SIZE_CHANGED, PlatformEvent::Kind::Resized},
        {SDL_WINDOWEVENT_EXPOSED, PlatformEvent::Kind::Exposed},
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = c.windowEvent;
        // For a size change SDL carries the new width and height in data1 and data2. The other
        // cases get the same numbers, but their sizes are not checked.
        event.window.data1 = 900;
        event.window.data2 = 1600;
        PlatformEvent out;
        const bool mapped = engine::MapSdlEvent(event, out);
        // The event code is a Uint8, which a stream would print as a character, hence the int.
        ASSERT_EQ(mapped, c.kind.has_value()) << int(c.windowEvent);
        if (mapped) {
            EXPECT_EQ(out.kind, *c.kind) << int(c.windowEvent);
        }
        // An optional without a value equals no kind, so unmapped events skip this check.
        if (c.kind == PlatformEvent::Kind::Resized) {
            EXPECT_EQ(out.width, 900);
        }
    }
}

TEST(SdlWindowTest, WithoutADisplayNoWindowOpensOnADriverThatDrawsNowhere) {
    // Declared before the window, so the window is destroyed while these settings still hold. The
    // later tests keep the same order.
    ScopedEnvironment env;
    env.Set("DISPLAY", nullptr).Set("WAYLAND_DISPLAY", nullptr).Set("SDL_VIDEODRIVER", nullptr);
    engine::SdlWindow window("test", 90, 160, false);
    EXPECT_FALSE(window.Valid());
    EXPECT_NE(window.Error().find("no display"), std::string::npos) << window.Error();
}

TEST(SdlWindowTest, AWindowForTheSoftwareRendererNeedsNoGlAndIsDrawnBySoftware) {
    // Asked for by name, the offscreen driver serves as a window that needs no display.
    ScopedEnvironment env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    engine::SdlWindow window("test", 90, 160, false);
    ASSERT_TRUE(window.Valid()) << window.Error();
    EXPECT_EQ(SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_OPENGL, 0u);
    auto renderer = engine::SdlRenderer::CreateForWindow(window.Handle(), nullptr, false);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Name(), "software");
    EXPECT_EQ(SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_OPENGL, 0u)
        << "the window was not remade for GL";
    EXPECT_EQ(renderer->Width(), 90);
}

TEST(SdlWindowTest, AfterAResizeTheWindowsFrameIsTheWholeFrameAtItsNewSize) {
    ScopedEnvironment env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    engine::SdlWindow window("test", 90, 160, false);
    ASSERT_TRUE(window.Valid()) << window.Error();
    auto renderer = engine::SdlRenderer::CreateForWindow(window.Handle(), nullptr, false);
    ASSERT_NE(renderer, nullptr);
    engine::DrawList list;
    // The backdrop is larger than both the 90 x 160 and the 120 x 200 frame, so it covers either
    // one fully.
    const engine::Vec2 backdrop[4] = {{0, 0}, {200, 0}, {200, 250}, {0, 250}};
    list.AddQuad("", backdrop, {0, 0}, {1, 1}, engine::Color{0.2f, 0.6f, 0.3f, 1});
    // The badge reaches x 110 and y 190, so the old frame cuts it off and the new one shows it
    // whole. Being translucent, it would come out in another colour if it were blended over its
    // own earlier picture.
    const engine::Vec2 badge[4] = {{70, 120}, {110, 120}, {110, 190}, {70, 190}};
    list.AddQuad("", badge, {0, 0}, {1, 1}, engine::Color{1, 0.5f, 0, 0.6f});
    const engine::Color background{0, 0, 0.3f, 1};
    // Repeating the same list lets the renderer start from its last picture. Without that reuse
    // the resize would have nothing stale to get wrong.
    for (int i = 0; i < 3; ++i) renderer->Draw(list, background);
    ASSERT_GT(renderer->ReusedCommands(), 0u) << "the frame before the resize started from its picture";

    SDL_SetWindowSize(window.Handle(), 120, 200);
    ASSERT_EQ(renderer->Width(), 120);
    renderer->Draw(list, background);
    // The first frame at the new size must reuse nothing, since the kept picture has the old size.
    EXPECT_EQ(renderer->ReusedCommands(), 0u);
    // A fresh renderer has no earlier frame, so its pixels give the expected result at 120 x 200.
    auto reference = engine::SdlRenderer::CreateOffscreen(120, 200, nullptr);
    ASSERT_NE(reference, nullptr);
    reference->Draw(list, background);
    EXPECT_EQ(renderer->ReadPixels(), reference->ReadPixels());
    // Reuse may begin again with this second frame, and the pixels must still match.
    renderer->Draw(list, background);
    EXPECT_EQ(renderer->ReadPixels(), reference->ReadPixels());
}

TEST(SdlWindowTest, AWindowOpensHiddenAndAppearsWhenShown) {
    ScopedEnvironment env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    engine::SdlWindow window("test", 90, 160, false);
    ASSERT_TRUE(window.Valid()) << window.Error();
    EXPECT_NE(SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_HIDDEN, 0u)
        << "hidden until its first picture";
    window.Show();
    EXPECT_EQ(SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_HIDDEN, 0u);
    EXPECT_NE(SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_SHOWN, 0u);
}

}  // namespace
