#pragma once

#include "app/LogHistory.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ShownFrame.h"
#include "engine/core/PixelImage.h"
#include "engine/ui/DrawList.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
class SdlFont;
class SdlRenderer;
class SdlWindow;
struct PlatformEvent;
}  // namespace engine

namespace app {

// The desktop runner: boots the module, then either plays it in a window on the real clock, or runs
// a script on the virtual clock (headless, or in the window at real speed with --window), or runs
// headless for a number of seconds.
class Runner : public ScriptSession {
public:
    explicit Runner(Options options);
    ~Runner() override;

    // Runs to the end; returns the process exit code.
    int Run();

    std::string Frames(int count) override;
    std::string Wait(double seconds) override;
    std::string Tap(const std::string& path) override;
    std::string TapAt(float x, float y) override;
    // A tap through the normal hit test at the centre of an object; label names it in errors.
    std::string TapObject(const engine::SceneObject& object, const std::string& label);
    std::string Drag(float x1, float y1, float x2, float y2, double seconds) override;
    std::string SetPaused(bool paused) override;
    std::string Shot(const std::string& file) override;
    engine::Json Dump() override;
    std::string Seed(uint64_t seed) override;
    std::string Clock(int64_t epochMs) override;
    std::string Extra(const ScriptLine& line, engine::Json& reply) override;
    bool Ended() const override { return quit; }

    // The frames the window has presented, and the drawing it presented last.
    int FramesPresented() const { return framesPresented; }
    const engine::DrawList& Presented() const { return presented.List(); }

private:
    using SteadyClock = std::chrono::steady_clock;

    bool Start();
    bool OpenWindow();
    void OpenSoundDevice();
    bool FirstViewShown() const;
    int RunWindowed();
    int RunHeadless();
    int RunScript();
    // Runs one frame; in a script watched in the window, at real speed and drawn.
    void Step(double seconds);
    void Handle(const engine::PlatformEvent& event);
    void DrawWindow(bool force);
    // The screen as last drawn, for ScreenCapture.
    std::optional<engine::PixelImage> CaptureScreen();
    bool SaveScreenshot(const std::string& file);
    double FrameSeconds() const;
    // Whether the view of --until-shown has finished opening, so the frame just run shows it.
    // Tells standard output that the awaited view has been shown (its frame presented, in a window).
    void AnnounceShown() const;
    bool UntilShownReached() const;
    // The screen of headless runs and screenshots, in pixels.
    int ShotWidth() const;
    int ShotHeight() const;

    Options options;
    LogHistory history;
    std::shared_ptr<engine::SdlFont> font;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::SdlRenderer> windowRenderer;
    std::unique_ptr<engine::SdlRenderer> offscreen;
    // The list the window presented last, drawn again for a screen capture.
    ShownFrame presented;
    bool quit = false;
    bool paused = false;
    // Minimised or hidden: the module is paused and nothing is drawn.
    bool hidden = false;
    // Input came since the last frame, which then runs at the frame rate.
    bool inputSinceFrame = false;
    // A script played in the window.
    bool watching = false;
    // The window is on the screen: it appears with its first presented frame.
    bool windowShown = false;
    int framesPresented = 0;
    SteadyClock::time_point windowOpened;
    SteadyClock::time_point lastPresent;
    bool soundOpened = false;
    SteadyClock::time_point lastFrame;
};

}  // namespace app
