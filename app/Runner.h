#pragma once

#include "app/LogHistory.h"
#include "app/Options.h"
#include "app/Script.h"

#include <memory>
#include <string>

namespace engine {
class SdlFont;
class SdlRenderer;
class SdlWindow;
struct PlatformEvent;
}  // namespace engine

namespace app {

// The desktop runner: boots the module, then either plays it in a window on the real clock or
// runs a script on the virtual clock, headless unless told otherwise.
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
    std::string Drag(float x1, float y1, float x2, float y2, double seconds) override;
    std::string SetPaused(bool paused) override;
    std::string Shot(const std::string& file) override;
    engine::Json Dump() override;
    std::string Seed(uint64_t seed) override;
    std::string Clock(int64_t epochMs) override;
    std::string Extra(const ScriptLine& line, engine::Json& reply) override;

private:
    bool Start();
    int RunWindowed();
    int RunHeadless();
    int RunScript();
    void Step(double seconds);
    void Handle(const engine::PlatformEvent& event);
    void DrawWindow(bool force);
    bool SaveScreenshot(const std::string& file);
    double FrameSeconds() const;

    Options options;
    LogHistory history;
    std::shared_ptr<engine::SdlFont> font;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::SdlRenderer> windowRenderer;
    std::unique_ptr<engine::SdlRenderer> offscreen;
    bool quit = false;
    bool paused = false;
};

}  // namespace app
