/*
 * Times the UI's main per-frame and per-input jobs on one synthetic screen: building the draw
 * list, laying out after a resize, raycasting, tapping, and checking an unchanged frame. Every
 * benchmark constructs a View200, which resets the engine and leaves a laid-out scene, and then
 * drives the layout, renderer or event singletons directly without stepping the main loop. Work
 * that only the first call does is kept outside the timed loops where it would distort the result.
 */
#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;
using pim_bench::AllocationCount;

// A headless view of 200 elements: a scaled camera-less root canvas, a view canvas, and a column of
// 10 rows, each a horizontal layout of 10 buttons (an image with a text label).
struct View200 {
    // Kept so that a benchmark can send pointer events straight to it.
    EventSystem* events = nullptr;
    Canvas* root = nullptr;

    // The resets come first because everything after them is created in the global scene. There is
    // no destructor: the next View200 starts with the same resets.
    View200() {
        Services::ResetAll();
        MainLoop::Instance().Reset();
        Screen::SetSize(1080, 1920);
        // One sprite shared by all 100 images, so they all name the same texture.
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = "Atlas/Common.png";
        sprite->rect = {0, 0, 60, 60};
        sprite->textureWidth = 512;
        sprite->textureHeight = 512;
        // Borders of 12 on a 60 by 60 sprite leave a 36 by 36 centre for the sliced images below.
        sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 12;

        events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* rootObject = SceneObject::Create("UIRoot");
        root = rootObject->AddComponent<Canvas>();
        auto* scaler = rootObject->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // 1080/720 and 1920/1280 are both 1.5, so width and height ask for the same scale at the
        // starting size.
        scaler->SetReferenceResolution({720, 1280});
        rootObject->AddComponent<GraphicRaycaster>();
        auto* viewObject = SceneObject::Create("View", rootObject);
        viewObject->AddComponent<RectTransform>()->StretchToParent();
        auto* view = viewObject->AddComponent<Canvas>();
        // Gives the view a sorting order of its own, so the scene has a nested canvas and not just
        // one flat root.
        view->SetOverrideSorting(true);
        view->SetSortingOrder(5);
        viewObject->AddComponent<GraphicRaycaster>();
        auto* columnObject = SceneObject::Create("Column", viewObject);
        columnObject->AddComponent<RectTransform>()->StretchToParent();
        auto* column = columnObject->AddComponent<VerticalLayoutGroup>();
        column->spacing = 8;
        for (int r = 0; r < 10; ++r) {
            auto* rowObject = SceneObject::Create("Row" + std::to_string(r), columnObject);
            rowObject->AddComponent<RectTransform>();
            auto* row = rowObject->AddComponent<HorizontalLayoutGroup>();
            row->spacing = 4;
            for (int c = 0; c < 10; ++c) {
                auto* cell = SceneObject::Create("Cell", rowObject);
                cell->AddComponent<RectTransform>();
                auto* image = cell->AddComponent<Image>();
                image->SetSprite(sprite);
                image->SetType(Image::Type::Sliced);
                cell->AddComponent<Button>();
                auto* labelObject = SceneObject::Create("Label", cell);
                labelObject->AddComponent<RectTransform>()->StretchToParent();
                auto* label = labelObject->AddComponent<Text>();
                // Each label differs: row 3, cell 4 reads "x34".
                label->SetText("x" + std::to_string(r * 10 + c));
                label->SetFontSize(20);
                label->SetAlignment(TextAlign::MiddleCenter);
                // Leaves the button's image as the cell's only raycast target, so the label on top
                // does not take the pointer.
                label->raycastTarget = false;
            }
        }
        // Settles the layout here, so no benchmark pays for the first full pass.
        LayoutService::Instance().Update();
    }
};

void UiDrawListBuild200(benchmark::State& state) {
    View200 view;
    DrawList list;
    // An untimed build first, so that the list has already grown to its size when allocations are
    // counted.
    UiRenderer::Instance().Build(list);
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        UiRenderer::Instance().Build(list);
        benchmark::DoNotOptimize(list.Size());
    }
    state.counters["commands"] = static_cast<double>(list.Size());
    state.counters["allocs/build"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(UiDrawListBuild200);

// Every rectangle and group laid out again: the screen switches between two aspect ratios.
void UiLayoutAfterResize200(benchmark::State& state) {
    View200 view;
    bool large = false;
    size_t work = 0;
    for (auto _ : state) {
        // The first iteration goes to 2400, away from the constructor's 1920, and each later one
        // flips, so every pass sees a changed size.
        large = !large;
        Screen::SetSize(1080, large ? 2400 : 1920);
        LayoutService::Instance().Update();
        // Overwritten each time: the counter shows the work of the last pass, not a sum.
        work = LayoutService::Instance().LastUpdateWork();
    }
    state.counters["groups+canvases"] = static_cast<double>(work);
}
BENCHMARK(UiLayoutAfterResize200);

void UiRaycast200(benchmark::State& state) {
    View200 view;
    size_t hits = 0;
    for (auto _ : state) {
        hits = EventSystem::Raycast({560, 700}).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(UiRaycast200);

void UiTap200(benchmark::State& state) {
    View200 view;
    for (auto _ : state) {
        // Press and release at the same point, with no move between them, make up one tap.
        view.events->PointerDown({560, 700});
        view.events->PointerUp({560, 700});
    }
}
BENCHMARK(UiTap200);

// The idle cost of a frame in which nothing changed: the layout pass and the redraw check.
void UiIdleFrameChecks200(benchmark::State& state) {
    View200 view;
    DrawList list;
    // The redraw check needs a list that has been built, or it would be asked about a screen never
    // drawn.
    UiRenderer::Instance().Build(list);
    bool redraw = false;
    for (auto _ : state) {
        LayoutService::Instance().Update();
        redraw = UiRenderer::Instance().NeedsRebuild();
        benchmark::DoNotOptimize(redraw);
    }
    // Shows the last answer: 0 means that the final check found nothing to redraw.
    state.counters["redraw"] = redraw ? 1 : 0;
}
BENCHMARK(UiIdleFrameChecks200);

}  // namespace
