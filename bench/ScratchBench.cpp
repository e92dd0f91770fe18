#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScratchProgress.h"
#include "engine/ui/ScratchSurface.h"
#include "engine/ui/Screen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int MASK_SIDE = 1080;

// A card of 1080 x 1080 mask cells under a cover picture, with its tracker, and the stamp centres
// of one pass over it. The round brush is 64 cells wide at brush scale 1.
struct Card {
    ScratchSurface* surface = nullptr;
    ScratchProgress* progress = nullptr;
    std::vector<Vec2> centres;

    explicit Card(float brushScale) {
        Services::ResetAll();
        MainLoop::Instance().Reset();
        Screen::SetSize(MASK_SIDE, MASK_SIDE);
        ImageDecoder::Install([](const std::string&, std::string&) {
            PixelImage picture{540, 540, {}};
            for (int i = 0; i < 540 * 540; ++i)
                picture.pixels.push_back(0xff000000u | static_cast<uint32_t>(i * 2654435761u >> 8));
            return std::optional<PixelImage>(std::move(picture));
        });
        auto cover = std::make_shared<Sprite>();
        cover->name = "cover";
        cover->texture = "cover.png";
        cover->rect = {0, 0, 540, 540};
        auto* root = SceneObject::Create("UIRoot");
        root->AddComponent<Canvas>();
        auto* object = SceneObject::Create("Cover", root);
        object->AddComponent<RectTransform>()->SetSizeDelta({MASK_SIDE, MASK_SIDE});
        surface = object->AddComponent<ScratchSurface>();
        surface->coverMaterial = Material{"", cover, {}};
        surface->brushScale = {brushScale, brushScale};
        surface->Init();
        progress = object->AddComponent<ScratchProgress>();
        progress->finishRate = 1;
        progress->Init();
        // Strokes across the card a brush apart, stamps a quarter of the brush apart along each,
        // as a drag lays them.
        const auto width = static_cast<int>(64 * brushScale);
        for (int y = width / 2; y < MASK_SIDE; y += width)
            for (int x = 0; x < MASK_SIDE; x += width / 4)
                centres.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    ~Card() { Services::ResetAll(); }

    // A whole cover again, outside the timing.
    void Renew(benchmark::State& state) {
        state.PauseTiming();
        surface->ResetRenderTexture();
        progress->ResetProgress();
        state.ResumeTiming();
    }
};

// One stamp with its progress: the mask, the erased sum and the tracker updated (the cover
// texture's changed rows are composed once a frame, when it is drawn: see the next benchmark). The
// argument is the brush scale.
void ScratchStampIncremental(benchmark::State& state) {
    Card card(static_cast<float>(state.range(0)));
    size_t next = 0;
    float progress = 0;
    for (auto _ : state) {
        if (next == card.centres.size()) {
            card.Renew(state);
            next = 0;
        }
        card.surface->StampAt(card.centres[next++]);
        progress = card.progress->GetProgress();
        benchmark::DoNotOptimize(progress);
    }
    state.counters["cells"] = MASK_SIDE * MASK_SIDE;
    state.counters["brushWidth"] = static_cast<double>(64 * state.range(0));
}
BENCHMARK(ScratchStampIncremental)->Arg(1)->Arg(2);

// One frame of a fast drag: a segment one brush long (five stamps) and the composition of the
// rows it changed into the cover texture, as the frame's drawing asks for it.
void ScratchDragFrameWithCompose(benchmark::State& state) {
    Card card(static_cast<float>(state.range(0)));
    const float width = 64 * static_cast<float>(state.range(0));
    size_t next = 0;
    for (auto _ : state) {
        if (next == card.centres.size()) {
            card.Renew(state);
            next = 0;
        }
        const Vec2 from = card.centres[next++];
        card.surface->StampLine(from, {from.x + width, from.y});
        benchmark::DoNotOptimize(card.surface->Texture()->Pixels());
    }
    state.counters["brushWidth"] = static_cast<double>(width);
}
BENCHMARK(ScratchDragFrameWithCompose)->Arg(1)->Arg(2);

// The same progress measured by a scan of the whole mask, as the stamp would need without its sum.
void ScratchProgressFullScan(benchmark::State& state) {
    Card card(1);
    card.surface->StampAt(card.centres[card.centres.size() / 2]);
    double fraction = 0;
    for (auto _ : state) {
        fraction = card.surface->ErasedFractionByScan();
        benchmark::DoNotOptimize(fraction);
    }
    state.counters["cells"] = MASK_SIDE * MASK_SIDE;
}
BENCHMARK(ScratchProgressFullScan);

}  // namespace
