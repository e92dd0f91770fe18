#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/ui/DrawList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

// Offscreen drawing of a view of 200 elements at the design resolution: 100 sliced buttons (nine
// textured quads each, from the shipped atlas) and 100 labels, as the software renderer draws them.
void OffscreenDrawOf200Elements(benchmark::State& state) {
    auto font = SdlFont::Open();
    auto renderer = SdlRenderer::CreateOffscreen(720, 1280, font);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // The renderer reads textures only from below the asset root.
    Resources::SetRoot(PIM_BENCH_ASSETS);
    const std::string texture = PIM_BENCH_ASSETS "/Atlas/Common.png";
    DrawList list;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const float x = 12.0f + static_cast<float>(column) * 70.0f;
            const float y = 40.0f + static_cast<float>(row) * 120.0f;
            for (int slice = 0; slice < 9; ++slice) {
                const int sliceColumn = slice % 3;
                const int sliceRow = slice / 3;
                const float sx = x + static_cast<float>(sliceColumn) * 20.0f;
                const float sy = y + static_cast<float>(sliceRow) * 30.0f;
                const Vec2 quad[4] = {{sx, sy}, {sx + 20, sy}, {sx + 20, sy + 30}, {sx, sy + 30}};
                list.AddQuad(texture, quad, {0.01f, 0.34f}, {0.47f, 0.52f}, Color{1, 1, 1, 1});
            }
            list.AddText("奖励 " + std::to_string(row * 10 + column), x, y + 90, 60, 24, 18,
                         Color{1, 1, 1, 1}, TextAlign::MiddleCenter, false);
        }
    }
    // Every command drawn each time: a list unchanged from the last frame would otherwise be copied
    // from the renderer's stored picture (PuzzleDrawBench times that).
    renderer->SetLayerReuse(false);
    renderer->Draw(list, Color{0, 0, 0, 1});  // the first frame renders and caches the texts
    for (auto _ : state) renderer->Draw(list, Color{0, 0, 0, 1});
    state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(OffscreenDrawOf200Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
