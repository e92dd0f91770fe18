#include "app/Runner.h"

#include "app/DataFolder.h"
#include "app/FramePacing.h"
#include "app/HostSetup.h"
#include "app/ModuleBoot.h"
#include "app/PresentPacing.h"
#include "app/PuzzleScript.h"
#include "app/ScratchScript.h"
#include "app/SlotScript.h"
#include "app/UiAccess.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/sdl/SdlAudioOutput.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/platform/sdl/SdlImageDecoder.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/ScreenCapture.h"
#include "frame/entrance/EntranceBridge.h"
#include "frame/startup/PreloadConfig.h"
#include "frame/startup/PreloadManager.h"
#include "frame/views/UIManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace app {
namespace {

// A phone's proportions, at a size that fits a desktop screen.
constexpr int WINDOW_WIDTH = 450;
constexpr int WINDOW_HEIGHT = 800;
// Screenshots and headless runs draw at the design resolution.
constexpr int DESIGN_WIDTH = 720;
constexpr int DESIGN_HEIGHT = 1280;
const engine::Color BACKGROUND{0.08f, 0.1f, 0.14f, 1};
// A frame that comes late while the module is busy catches up this much game time at most.
constexpr double MAXIMUM_CATCH_UP = 0.25;
// A headless run that waits for a view gives up after this much virtual time.
constexpr double LONGEST_WAIT_FOR_VIEW = 60;
// The window waits this long at most for the module's first view before it appears anyway.
constexpr std::chrono::seconds LONGEST_HIDDEN_WINDOW{2};

// One node of the dump; design is design units per screen pixel.
void DescribeTree(const engine::SceneObject& object, float design, engine::Json& node) {
    node["name"] = object.Name();
    node["active"] = object.ActiveInHierarchy();
    if (auto rect = ui_access::ScreenRect(object))
        node["rect"] = {(*rect)[0] * design, (*rect)[1] * design, (*rect)[2] * design, (*rect)[3] * design};
    ui_access::DescribeComponents(object, node);
    engine::Json children = engine::Json::array();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        engine::Json child;
        DescribeTree(*object.Child(i), design, child);
        children.push_back(std::move(child));
    }
    node["children"] = std::move(children);
}

engine::Json PreferenceJson() {
    engine::JsonObjectBuilder prefs;
    for (const auto& entry : engine::PreferenceStore::Instance().Entries())
        std::visit([&](const auto& value) { prefs[entry.key] = value; }, entry.value);
    return prefs.Build();
}

}  // namespace

Runner::Runner(Options runnerOptions) : options(std::move(runnerOptions)) {}

Runner::~Runner() {
    engine::MainLoop::Instance().SetWakeHandler(nullptr);
    // The module ends with the runner: a later runner in the same process starts afresh.
    engine::Services::ResetAll();
    engine::MainLoop::Instance().Reset();
    offscreen.reset();
    windowRenderer.reset();
    window.reset();
    engine::FontMetrics::Install(nullptr);
    font.reset();
}

double Runner::FrameSeconds() const {
    return 1.0 / std::max(1, engine::MainLoop::Instance().TargetFrameRate());
}

int Runner::ShotWidth() const { return options.width.value_or(DESIGN_WIDTH); }
int Runner::ShotHeight() const { return options.height.value_or(DESIGN_HEIGHT); }

bool Runner::Start() {
    // Assets come from PIM_ASSET_ROOT, else ./assets, else the source tree the runner was built from.
    if (!std::getenv("PIM_ASSET_ROOT") && !std::filesystem::is_directory("assets"))
        engine::Resources::SetRoot(PIM_DEFAULT_ASSET_ROOT);
    const bool windowed = !options.headless && (options.script.empty() || options.window);
    engine::SdlImageDecoder::Install();
    if (windowed) {
        // The window draws every atlas the loading screen preloads: they decode on a worker while
        // the runner starts and the loading screen shows. Headless runs decode nothing ahead.
        engine::ImageDecoder::SetAhead(engine::ImageDecoder::Ahead::Worker);
        Pim::PreloadManager::DecodePicturesAhead(Pim::PreloadConfig::LOADING);
    }
    const auto data = options.dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(options.dataDir);
    engine::PreferenceStore::Instance().Open(data.string());
    if (!options.language.empty()) engine::SystemLanguage::Override(options.language);
    if (options.seed) engine::Random::Seed(*options.seed);
    else engine::Random::Seed(static_cast<uint64_t>(engine::WallClock::NowMs()));
    font = engine::SdlFont::Open();
    if (font) engine::FontMetrics::Install(font);
    std::string hostError;
    if (!InstallHostBridge(options, hostError)) {
        std::cerr << "pimgames: " << hostError << "\n";
        return false;
    }

    if (windowed) {
        if (!OpenWindow()) return false;
        watching = !options.script.empty();
    } else {
        ui_access::SetScreenSize(ShotWidth(), ShotHeight());
    }
    engine::ScreenCapture::Install([this] { return CaptureScreen(); });
    BootModule(options);
    return true;
}

void Runner::OpenSoundDevice() {
    // Headless runs keep the silent output, whose sounds end on the virtual clock. The device is
    // looked for on a worker thread; sounds asked for meanwhile start once it is ready.
    engine::SdlAudioOutput::Install();
    soundOpened = true;
}

bool Runner::FirstViewShown() const {
    // Finding the sound device keeps a worker busy for a tenth of a second, so it waits until the
    // loading screen is on the screen.
    for (const auto& view : Pim::UIManager::Instance().viewList)
        if (view && view->IsOpened()) return true;
    return false;
}

bool Runner::OpenWindow() {
    const bool accelerated = options.renderer == Options::Renderer::Accelerated;
    window = std::make_unique<engine::SdlWindow>("Pim Games", options.width.value_or(WINDOW_WIDTH),
                                                 options.height.value_or(WINDOW_HEIGHT), accelerated);
    if (window->Valid())
        windowRenderer = engine::SdlRenderer::CreateForWindow(window->Handle(), font, accelerated);
    if (!windowRenderer) {
        const std::string why = window->Valid() ? "its renderer could not be created" : window->Error();
        std::cerr << "pimgames: no window could be opened: " << why
                  << ".\nRun with --headless to play without a display.\n";
        return false;
    }
    ui_access::SetScreenSize(windowRenderer->Width(), windowRenderer->Height());
    // Pictures decoded ahead go straight to the window's textures, with no copy kept beside them.
    windowRenderer->ShareTextures();
    windowOpened = SteadyClock::now();
    // A host message posted from another thread wakes the event wait.
    engine::MainLoop::Instance().SetWakeHandler([] { engine::SdlWindow::PostWake(); });
    return true;
}

int Runner::Run() {
    if (!Start()) return 1;
    int code = 0;
    if (!options.script.empty()) code = RunScript();
    else if (window) code = RunWindowed();
    else code = RunHeadless();
    if (code == 0 && !options.screenshot.empty() && !SaveScreenshot(options.screenshot)) code = 1;
    engine::PreferenceStore::Instance().Save();
    return code;
}

bool Runner::UntilShownReached() const {
    if (options.untilShown.empty()) return false;
    const Pim::BaseUI* view = Pim::UIManager::Instance().GetView(options.untilShown);
    return view && view->IsOpened();
}

void Runner::AnnounceShown() const {
    // Written at once, so that a caller timing the start sees the moment rather than the exit.
    std::cout << "shown " << options.untilShown << std::endl;
}

void Runner::Step(double seconds) {
    if (watching) {
        // Real speed: the rest of the frame is spent waiting for the window's events.
        const auto due = lastFrame + std::chrono::duration_cast<SteadyClock::duration>(
                                         std::chrono::duration<double>(seconds));
        for (auto now = SteadyClock::now(); !quit && now < due; now = SteadyClock::now()) {
            engine::PlatformEvent event;
            if (window->NextEvent(event, WaitMilliseconds(std::chrono::duration<double>(due - now).count())))
                Handle(event);
        }
        lastFrame = std::max(due, SteadyClock::now() - std::chrono::milliseconds(250));
    }
    engine::MainLoop::Instance().Step(seconds);
    if (watching) DrawWindow(false);
    if (UntilShownReached()) quit = true;
}

int Runner::RunScript() {
    ScriptRunner script(*this);
    lastFrame = SteadyClock::now();
    if (watching) {
        DrawWindow(true);
        OpenSoundDevice();
    }
    if (options.script == "-") return script.Run(std::cin, std::cout, std::cerr, true);
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "cannot read the script " << options.script << "\n";
        return 1;
    }
    return script.Run(file, std::cout, std::cerr, false);
}

int Runner::RunHeadless() {
    // No display and no script: the virtual clock runs as fast as it can, for the seconds asked or
    // until the awaited view is shown.
    const double seconds = options.seconds.value_or(options.untilShown.empty() ? 0 : LONGEST_WAIT_FOR_VIEW);
    const double end = engine::Time::RealtimeSinceStartup() + seconds - 1e-9;
    while (!quit && engine::Time::RealtimeSinceStartup() < end) Step(FrameSeconds());
    if (UntilShownReached()) AnnounceShown();
    if (!options.untilShown.empty() && !UntilShownReached()) {
        std::cerr << "pimgames: the view " << options.untilShown << " was not shown within " << seconds
                  << " s\n";
        return 1;
    }
    return 0;
}

int Runner::RunWindowed() {
    auto& loop = engine::MainLoop::Instance();
    const auto started = SteadyClock::now();
    const auto secondsSince = [](SteadyClock::time_point from) {
        return std::chrono::duration<double>(SteadyClock::now() - from).count();
    };
    const auto plan = [&] {
        if (hidden) return std::optional<double>();  // a hidden module is paused: only the window wakes it
        // Until the window has appeared, frames run at the frame rate so that the longest wait for
        // the first view is kept even when the module has nothing scheduled.
        const bool draw = ui_access::VisibleChanged() || inputSinceFrame || !windowShown;
        return SecondsUntilNextFrame({secondsSince(lastFrame), FrameSeconds(), draw, loop.HasUnpacedWork(),
                                      loop.SecondsUntilCoalescedWork(WAKE_SLACK)});
    };
    lastFrame = started;
    while (!quit) {
        const std::optional<double> wait = plan();
        const auto planned = SteadyClock::now();
        std::optional<double> sleep = wait;
        if (options.seconds) {
            const double left = std::max(0.0, *options.seconds - secondsSince(started));
            if (!sleep || left < *sleep) sleep = left;
        }
        engine::PlatformEvent event;
        const int timeout = FrameDue(wait) ? 0 : sleep ? WaitMilliseconds(*sleep) : -1;
        if (window->NextEvent(event, timeout)) {
            Handle(event);
            while (window->NextEvent(event, 0)) Handle(event);
        }
        if (quit || (options.seconds && secondsSince(started) >= *options.seconds)) break;
        if (!FrameDue(plan())) continue;
        // A frame after a deliberate sleep moves the clocks by the whole sleep; a frame that came
        // late while busy (the process stalled) catches up a quarter of a second at most.
        const bool slept = !wait || *wait > FrameSeconds();
        // A frame woken for a deadline runs at that deadline, not at the moment the wait ended, so
        // that timers set again from the frame keep their phase and stay together.
        const auto frameTime = slept && wait && !inputSinceFrame
                                   ? planned + std::chrono::duration_cast<SteadyClock::duration>(
                                                   std::chrono::duration<double>(*wait + LANDING_GUARD))
                                   : SteadyClock::now();
        const double elapsed = std::max(0.0, std::chrono::duration<double>(frameTime - lastFrame).count());
        lastFrame = frameTime;
        inputSinceFrame = false;
        Step(slept ? elapsed : std::min(elapsed, MAXIMUM_CATCH_UP));
        // While a load runs its frames back to back, the window shows one of them a frame period.
        if (PresentsNow(
                {secondsSince(lastPresent), FrameSeconds(), loop.HasUnpacedWork(), quit || !windowShown}))
            DrawWindow(false);
        if (quit && UntilShownReached()) AnnounceShown();
        if (!soundOpened && !quit && FirstViewShown()) OpenSoundDevice();
    }
    return 0;
}

void Runner::Handle(const engine::PlatformEvent& event) {
    using Kind = engine::PlatformEvent::Kind;
    switch (event.kind) {
        case Kind::Quit: quit = true; break;
        case Kind::PointerDown: ui_access::PointerDown({event.x, event.y}, event.button); break;
        case Kind::PointerMove: ui_access::PointerMove({event.x, event.y}); break;
        case Kind::PointerUp: ui_access::PointerUp({event.x, event.y}, event.button); break;
        case Kind::Hidden:
            hidden = true;
            SetPaused(true);
            break;
        case Kind::Shown:
            if (!hidden) break;
            hidden = false;
            SetPaused(false);
            DrawWindow(true);
            break;
        case Kind::Resized:
            if (windowRenderer) ui_access::SetScreenSize(windowRenderer->Width(), windowRenderer->Height());
            DrawWindow(true);
            break;
        case Kind::Exposed: DrawWindow(true); break;
    }
    inputSinceFrame = true;
}

void Runner::DrawWindow(bool force) {
    if (!windowRenderer || hidden) return;
    if (!windowShown) {
        // The window appears with the first view on it (the loading screen), never blank; a module
        // that shows none in time gets its window all the same.
        if (!FirstViewShown() && SteadyClock::now() - windowOpened < LONGEST_HIDDEN_WINDOW) return;
        force = true;
    }
    if (!force && !ui_access::VisibleChanged()) return;
    engine::DrawList next;
    ui_access::BuildDrawList(next);
    // A frame that would put the same picture on the screen is neither drawn nor presented.
    if (!force && !presented.Differs(next)) return;
    presented.Take(std::move(next));
    windowRenderer->Draw(presented.List(), BACKGROUND);
    if (!windowShown) {
        // Drawn first (the art decodes while nothing shows), then put on the screen and presented.
        window->Show();
        windowShown = true;
    }
    windowRenderer->Present();
    lastPresent = SteadyClock::now();
    ++framesPresented;
}

std::optional<engine::PixelImage> Runner::CaptureScreen() {
    engine::SdlRenderer* target = windowRenderer.get();
    if (target) {
        // A presented frame cannot be read back from every renderer, so the list presented last is
        // drawn again, unpresented, and read.
        target->Draw(presented.List(), BACKGROUND);
    } else {
        // Headless runs draw nothing otherwise: the scene now is the frame last run.
        if (!offscreen || offscreen->Width() != ShotWidth() || offscreen->Height() != ShotHeight())
            offscreen = engine::SdlRenderer::CreateOffscreen(ShotWidth(), ShotHeight(), font);
        if (!offscreen) return std::nullopt;
        target = offscreen.get();
        engine::DrawList list;
        ui_access::BuildDrawList(list);
        target->Draw(list, BACKGROUND);
    }
    engine::PixelImage image;
    image.pixels = target->ReadPixels();
    if (image.pixels.empty()) return std::nullopt;
    image.width = target->Width();
    image.height = target->Height();
    return image;
}

bool Runner::SaveScreenshot(const std::string& file) {
    if (!offscreen) offscreen = engine::SdlRenderer::CreateOffscreen(ShotWidth(), ShotHeight(), font);
    if (!offscreen) return false;
    // The screenshot is drawn at the headless screen's size (--size, else the design resolution),
    // whatever the window's size.
    ui_access::SetScreenSize(ShotWidth(), ShotHeight());
    engine::DrawList list;
    ui_access::BuildDrawList(list);
    offscreen->Draw(list, BACKGROUND);
    if (windowRenderer) ui_access::SetScreenSize(windowRenderer->Width(), windowRenderer->Height());
    return offscreen->SavePng(file);
}

std::string Runner::Frames(int count) {
    for (int i = 0; i < count; ++i) Step(FrameSeconds());
    return "";
}

std::string Runner::Wait(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / FrameSeconds() - 1e-9));
    return Frames(frames);
}

std::string Runner::Tap(const std::string& path) {
    engine::SceneObject* object = engine::Scene::Current().Find(path);
    if (!object) return "no object at \"" + path + "\"";
    return TapObject(*object, path);
}

std::string Runner::TapObject(const engine::SceneObject& object, const std::string& label) {
    if (!object.ActiveInHierarchy()) return "\"" + label + "\" is not active";
    auto rect = ui_access::ScreenRect(object);
    if (!rect) return "\"" + label + "\" has no place on screen";
    const engine::Vec2 centre{(*rect)[0] + (*rect)[2] / 2, (*rect)[1] + (*rect)[3] / 2};
    const auto hits = ui_access::Raycast(centre);
    const bool reaches = !hits.empty() && [&] {
        for (const engine::SceneObject* node = hits.front(); node; node = node->Parent())
            if (node == &object) return true;
        return false;
    }();
    if (!reaches) {
        const std::string front = hits.empty() ? "nothing" : "\"" + hits.front()->Path() + "\"";
        return "\"" + label + "\" is not tappable where it stands (a tap there reaches " + front + ")";
    }
    ui_access::PointerDown(centre, 0);
    Step(FrameSeconds());
    ui_access::PointerUp(centre, 0);
    Step(FrameSeconds());
    return "";
}

std::string Runner::TapAt(float x, float y) {
    const float scale = ui_access::ScaleFactor();
    const engine::Vec2 screen{x * scale, y * scale};
    ui_access::PointerDown(screen, 0);
    Step(FrameSeconds());
    ui_access::PointerUp(screen, 0);
    Step(FrameSeconds());
    return "";
}

std::string Runner::Drag(float x1, float y1, float x2, float y2, double seconds) {
    const float scale = ui_access::ScaleFactor();
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / FrameSeconds())));
    ui_access::PointerDown({x1 * scale, y1 * scale}, 0);
    Step(FrameSeconds());
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        ui_access::PointerMove({(x1 + (x2 - x1) * t) * scale, (y1 + (y2 - y1) * t) * scale});
        Step(FrameSeconds());
    }
    ui_access::PointerUp({x2 * scale, y2 * scale}, 0);
    Step(FrameSeconds());
    return "";
}

std::string Runner::SetPaused(bool pause) {
    if (pause == paused) return "";
    paused = pause;
    engine::AudioService::Instance().Output().HoldAll(pause);
    engine::Scene::Current().BroadcastApplicationPause(pause);
    if (pause) engine::PreferenceStore::Instance().Save();
    return "";
}

std::string Runner::Shot(const std::string& file) {
    return SaveScreenshot(file) ? "" : "cannot write the screenshot " + file;
}

engine::Json Runner::Dump() {
    engine::Json dump = engine::Json::object();
    dump["time"] = engine::Time::GameTime();
    dump["frame"] = engine::Time::FrameCount();
    engine::Json root = {{"name", "/"}, {"active", true}, {"children", engine::Json::array()}};
    const float design = 1.0f / std::max(ui_access::ScaleFactor(), 1e-6f);
    for (const auto& object : engine::Scene::Current().Roots()) {
        engine::Json child;
        DescribeTree(*object, design, child);
        root["children"].push_back(std::move(child));
    }
    dump["tree"] = std::move(root);
    dump["log"] = history.ToJson();
    dump["prefs"] = PreferenceJson();
    DescribeModule(dump);
    if (auto board = DescribeBoard()) dump["board"] = std::move(*board);
    if (auto scratch = DescribeScratch()) dump["scratch"] = std::move(*scratch);
    if (auto slot = DescribeSlot()) dump["slot"] = std::move(*slot);
    return dump;
}

std::string Runner::Extra(const ScriptLine& line, engine::Json&) {
    if (line.command == "entrance") {
        if (line.args.size() != 1) return "usage: entrance NAME";
        if (!options.javaHost.empty()) return "entrance: the Java host reports the entrance itself";
        Pim::EntranceBridge::Current().SetEnterName(line.args[0]);
        return "";
    }
    if (line.command == "tap-cell") {
        const auto whole = [](const std::string& text, int& out) {
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, out);
            return ec == std::errc() && ptr == end;
        };
        int x = 0;
        int y = 0;
        if (line.args.size() != 2 || !whole(line.args[0], x) || !whole(line.args[1], y))
            return "usage: tap-cell X Y";
        std::string why;
        engine::SceneObject* element = PuzzleCell(x, y, why);
        if (!element) return "tap-cell: " + why;
        return TapObject(*element, "cell (" + line.args[0] + ", " + line.args[1] + ")");
    }
    if (line.command == "open") {
        if (line.args.size() != 1) return "usage: open VIEWNAME";
        if (!Pim::UIManager::Instance().GetUIParam(line.args[0]))
            return "no view is registered as \"" + line.args[0] + "\"";
        Pim::UIManager::Instance().Show<Pim::BaseUI>(line.args[0]);
        return "";
    }
    return HostCommand(line.command, line.args);
}

std::string Runner::Seed(uint64_t seed) {
    engine::Random::Seed(seed);
    return "";
}

std::string Runner::Clock(int64_t epochMs) {
    engine::WallClock::Set(epochMs);
    return "";
}

}  // namespace app
