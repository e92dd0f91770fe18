/*
 * Lets a pointer scratch a cover away by tying a ScratchMask to a texture. Init sizes the mask
 * from the cover rectangle, then builds the cover, the counted set, the brush and the texture.
 * Pointer events become mask cells, and StampAt or StampLine erases there; Collect gathers the
 * changed rows, which wait until PopulateMesh composes them into the texture. Changes to the whole
 * mask go through Changed and are composed at once. Either way erased is raised with the new
 * fraction.
 */
#include "engine/ui/ScratchSurface.h"

#include "engine/ui/UiRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScratchRows.h"
#include "engine/ui/ScreenConversions.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The round brush's width in cells before brushScale.
constexpr int SOFT_BRUSH_SIZE = 64;
// Larger masks and brushes are refused: they would not fit a texture.
constexpr int MAX_CELLS_PER_SIDE = 4096;
constexpr const char* CUT_OFF_SHADER = "MaskProgressCutOff";
constexpr const char* CUT_OFF_KEY = "_CutOff";

// Gives a count from 1 to 4096. Sizes that are not finite or are below 1 become 1, so a mask or
// brush always has a cell; 63.5 rounds to 64.
int CellCount(float size, const char* what) {
    if (!std::isfinite(size) || size < 1) return 1;
    if (size > MAX_CELLS_PER_SIDE) {
        Log::Warning(std::string("Scratch ") + what + " of " + std::to_string(size) +
                     " cells is too large; using " + std::to_string(MAX_CELLS_PER_SIDE));
        return MAX_CELLS_PER_SIDE;
    }
    return static_cast<int>(std::lround(size));
}

// A picture resampled to width × height by the nearest pixel of each cell's centre.
PixelImage Resample(const PixelImage& image, int width, int height) {
    PixelImage out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Enlarging repeats pixels: two rows spread over four cells give 0, 0, 1, 1.
        const auto sy = std::min(static_cast<int>((static_cast<int64_t>(y) * 2 + 1) * image.height /
                                                  (2 * static_cast<int64_t>(height))),
                                 image.height - 1);
        for (int x = 0; x < width; ++x) {
            const auto sx = std::min(static_cast<int>((static_cast<int64_t>(x) * 2 + 1) * image.width /
                                                      (2 * static_cast<int64_t>(width))),
                                     image.width - 1);
            out.pixels[static_cast<size_t>(y) * width + x] =
                image.pixels[static_cast<size_t>(sy) * image.width + sx];
        }
    }
    return out;
}

}  // namespace

ScratchSurface::ScratchSurface() = default;
ScratchSurface::~ScratchSurface() = default;

// Only the drawn quad follows at once; the mask keeps its cell count until Init runs again.
void ScratchSurface::SetCoverTransform(RectTransform* rect) {
    coverTransform = rect;
    SetVerticesDirty();
}

RectTransform* ScratchSurface::GetCoverTransform() const {
    if (RectTransform* rect = coverTransform.Get()) return rect;
    return GetRectTransform();
}

void ScratchSurface::Awake() { Init(); }

// The order matters: the cover is resampled to the mask's size, and the counted set is read from
// that cover and must match the mask's cells. Running it again starts with a whole cover.
void ScratchSurface::Init() {
    float resolution = maskResolution;
    if (!std::isfinite(resolution) || resolution <= 0) {
        Log::Warning("Scratch mask resolution " + std::to_string(maskResolution) + " refused; using 1");
        resolution = 1;
    }
    const RectTransform* rect = GetCoverTransform();
    const RectF area = rect ? rect->Rect() : RectF{};
    // The resolution is in cells per canvas unit: a 200 × 100 rectangle at 0.5 gives 100 × 50
    // cells.
    mask.Reset(CellCount(area.width * resolution, "mask width"),
               CellCount(area.height * resolution, "mask height"));
    BuildCover();
    BuildCounting();
    BuildBrush();
    if (!texture || texture->Width() != mask.Width() || texture->Height() != mask.Height())
        texture = DynamicTexture::Create(mask.Width(), mask.Height());
    Recompose({0, 0, mask.Width(), mask.Height()});
    pendingRows.assign(static_cast<size_t>(mask.Height()), RowRange{});
    touchedRows.clear();
    pendingRect = {};
    stroking = false;
    initialised = true;
}

void ScratchSurface::BuildCover() {
    // Cleared first, so each early return leaves an empty cover, which ComposeRow draws as opaque
    // white.
    cover = PixelImage{};
    if (!coverMaterial || !coverMaterial->texture) return;
    std::optional<PixelImage> picture = ImageDecoder::DecodeSprite(*coverMaterial->texture);
    if (!picture) {
        if (ImageDecoder::Installed())
            Log::Warning("Scratch cover picture " + coverMaterial->texture->name +
                         " could not be read; the cover is plain colour");
        return;
    }
    cover = Resample(*picture, mask.Width(), mask.Height());
}

void ScratchSurface::BuildCounting() {
    // The cut-off applies only with this shader name and a readable cover, since it is compared
    // with the cover's alpha. Otherwise the empty list makes every cell count.
    if (!progressMaterial || progressMaterial->shader != CUT_OFF_SHADER || cover.Empty()) {
        mask.SetCounted({});
        return;
    }
    const float cutOff = progressMaterial->Float(CUT_OFF_KEY, 0);
    if (!std::isfinite(cutOff)) {
        Log::Warning("Scratch progress cut-off is not a number; every cell counts");
        mask.SetCounted({});
        return;
    }
    std::vector<uint8_t> counted(cover.pixels.size());
    // A cut-off of 0.5 gives 127.5, so alpha 128 counts and 127 does not. At 0 every cell passes.
    const float threshold = std::clamp(cutOff, 0.0f, 1.0f) * 255.0f;
    for (size_t i = 0; i < cover.pixels.size(); ++i)
        counted[i] = static_cast<float>(cover.pixels[i] >> 24) >= threshold ? 1 : 0;
    mask.SetCounted(std::move(counted));
}

void ScratchSurface::BuildBrush() {
    Vec2 scale = brushScale;
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y) || scale.x <= 0 || scale.y <= 0) {
        Log::Warning("Scratch brush scale " + std::to_string(scale.x) + " x " + std::to_string(scale.y) +
                     " refused; using 1 x 1");
        scale = {1, 1};
    }
    // Keeps the requested scale, not the corrected one, so a zero or negative scale compares equal
    // at the next stamp and is not refused and logged again.
    builtBrushScale = brushScale;
    if (eraserMaterial && eraserMaterial->texture) {
        if (std::optional<PixelImage> shape = ImageDecoder::DecodeSprite(*eraserMaterial->texture)) {
            // Sized by the sprite's design size: its picture may be stored smaller.
            const Vec2 size = eraserMaterial->texture->Size();
            brush = ScratchBrush::FromImage(*shape, CellCount(size.x * scale.x, "brush width"),
                                            CellCount(size.y * scale.y, "brush height"));
            // An empty brush means the picture's pixel count did not match its size; the round
            // brush then takes over below.
            if (!brush.Empty()) return;
        }
        if (ImageDecoder::Installed())
            Log::Warning("Scratch brush picture " + eraserMaterial->texture->name +
                         " could not be read; using the round brush");
    }
    brush = ScratchBrush::SoftDisc(CellCount(SOFT_BRUSH_SIZE * scale.x, "brush width"),
                                   CellCount(SOFT_BRUSH_SIZE * scale.y, "brush height"));
}

void ScratchSurface::SetInputEnabled(bool value) {
    inputEnabled = value;
    // Ending the stroke here keeps a later drag from drawing a line from the old position.
    if (!value) stroking = false;
}

void ScratchSurface::ResetRenderTexture() {
    // Init already leaves a whole cover, so nothing more is needed; erased is not raised on this
    // path.
    if (!initialised) {
        Init();
        return;
    }
    Changed(mask.Cover());
}

void ScratchSurface::EraseAll() {
    if (!initialised) Init();
    Changed(mask.EraseAll());
}

void ScratchSurface::StampAt(Vec2 maskCell) {
    if (!initialised) Init();
    // A changed scale takes effect at the next stamp, without another Init.
    if (!(brushScale == builtBrushScale)) BuildBrush();
    Collect(mask.Stamp(brush, maskCell));
    FinishStamps();
}

void ScratchSurface::StampLine(Vec2 fromCell, Vec2 toCell) {
    if (!initialised) Init();
    if (!(brushScale == builtBrushScale)) BuildBrush();
    const Vec2 d = toCell - fromCell;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (!std::isfinite(length)) return;
    // Stamps lie at most a quarter of the brush width apart, so they overlap into a continuous
    // stroke. A brush of 64 cells gives 16; a segment of 100 then takes 7 steps, about 14.3 cells
    // each.
    const float spacing = std::max(1.0f, static_cast<float>(brush.Width()) / 4);
    // Far more steps than the mask is wide cannot add anything; the cap keeps a wild segment cheap.
    const float maxSteps = 4.0f * static_cast<float>(std::max(mask.Width(), mask.Height()) + brush.Width());
    const int steps = static_cast<int>(std::min(std::ceil(length / spacing), maxSteps));
    // Both ends are stamped, so the start cell, usually the previous event's end, gets a second
    // pass. A zero-length segment has steps = 0 and makes one stamp at toCell.
    for (int i = 0; i <= steps; ++i) {
        const float t = steps == 0 ? 1.0f : static_cast<float>(i) / static_cast<float>(steps);
        Collect(mask.Stamp(brush, fromCell + d * t));
    }
    // Called once after the loop, so listeners hear one fraction per segment and not one per
    // stamp.
    FinishStamps();
}

// Has to run straight after each Stamp, because the next one overwrites ChangedRows.
void ScratchSurface::Collect(const ScratchMask::Change& change) {
    if (!change.Changed()) return;
    if (pendingRect.w <= 0) {
        pendingRect = change.rect;
    } else {
        // The union is taken on edges, not sizes: x 10 with width 5 and x 20 with width 4 give 10
        // to 24, so width 14.
        const int x0 = std::min(pendingRect.x, change.rect.x);
        const int y0 = std::min(pendingRect.y, change.rect.y);
        const int x1 = std::max(pendingRect.x + pendingRect.w, change.rect.x + change.rect.w);
        const int y1 = std::max(pendingRect.y + pendingRect.h, change.rect.y + change.rect.h);
        pendingRect = {x0, y0, x1 - x0, y1 - y0};
    }
    for (const ScratchMask::RowSpan& span : mask.ChangedRows()) {
        RowRange& range = pendingRows[static_cast<size_t>(span.y)];
        // An empty range means the row is not listed yet, which keeps each row in touchedRows
        // once.
        if (range.x0 >= range.x1) {
            touchedRows.push_back(span.y);
            range = {span.x0, span.x1};
        } else {
            // The joined range may span a gap: [2, 5) and [9, 12) become [2, 12). Composing the
            // gap again gives the same pixels, since they come from the mask and cover alone.
            range = {std::min(range.x0, span.x0), std::max(range.x1, span.x1)};
        }
    }
}

// Listeners hear the new fraction now, while the texture catches up at the next ComposePending.
void ScratchSurface::FinishStamps() {
    if (pendingRect.w <= 0) return;
    UiRegistry::MarkVisualChange();
    erased.Raise(ErasedFraction());
}

// Composes each touched row once, however many stamps hit it since the last call, and leaves the
// pending state empty for Collect.
void ScratchSurface::ComposePending() const {
    if (pendingRect.w <= 0) return;
    if (texture) {
        uint32_t* out = texture->Pixels();
        const uint32_t* picture = cover.Empty() ? nullptr : cover.pixels.data();
        for (const int y : touchedRows) {
            RowRange& range = pendingRows[static_cast<size_t>(y)];
            const size_t start = static_cast<size_t>(y) * mask.Width() + range.x0;
            scratch_rows::ComposeRow(out + start, mask.Cells() + start, picture ? picture + start : nullptr,
                                     range.x1 - range.x0);
            range = {};
        }
        texture->MarkDirty(pendingRect);
    } else {
        // The ranges are emptied even without a texture; otherwise Collect would take these rows
        // as listed and leave them out of touchedRows.
        for (const int y : touchedRows) pendingRows[static_cast<size_t>(y)] = {};
    }
    touchedRows.clear();
    pendingRect = {};
}

void ScratchSurface::Changed(const ScratchMask::Change& change) {
    if (!change.Changed()) return;
    Recompose(change.rect);
    erased.Raise(ErasedFraction());
}

void ScratchSurface::Recompose(RectI cells) {
    // Flushes the stamped rows first, so no pending range is left over once the rectangle has been
    // composed.
    ComposePending();
    if (!texture) return;
    uint32_t* out = texture->Pixels();
    const int w = mask.Width();
    const bool picture = !cover.Empty();
    for (int y = cells.y; y < cells.y + cells.h; ++y) {
        const size_t start = static_cast<size_t>(y) * w + cells.x;
        scratch_rows::ComposeRow(out + start, mask.Cells() + start,
                                 picture ? cover.pixels.data() + start : nullptr, cells.w);
    }
    texture->MarkDirty(cells);
}

// The blocker is asked at every event, so ScratchProgress can stop a stroke in the middle of a
// drag. With none set, nothing is blocked.
bool ScratchSurface::AcceptsInput() const {
    return inputEnabled && IsActiveAndEnabled() && !(inputBlocker && inputBlocker());
}

// Maps x from the left edge and y from the top, as mask rows run downwards. For a rectangle from x
// −100 with width 200 and 100 cells, local x −99 gives 1 / 200 × 100 − 0.5 = 0, the centre of cell
// 0. A point beyond the rectangle gives a cell off the mask, and Stamp clips it. On false, cell is
// left unset.
bool ScratchSurface::ScreenToMaskCell(Vec2 screenPoint, Vec2& cell) const {
    const RectTransform* rect = GetCoverTransform();
    if (!rect) return false;
    const RectF area = rect->Rect();
    if (area.width <= 0 || area.height <= 0) return false;
    const Canvas* canvas = GetCanvas();
    // Inside a canvas its render camera is used; the component's own camera serves only without
    // one.
    const Camera* eventCamera = canvas ? canvas->RenderCamera() : camera.Get();
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local)) return false;
    // Cell centres sit at half-cell offsets, so a point maps to the cell it lies in.
    cell = {(local.x - area.x) / area.width * static_cast<float>(mask.Width()) - 0.5f,
            (area.YMax() - local.y) / area.height * static_cast<float>(mask.Height()) - 0.5f};
    return true;
}

void ScratchSurface::OnPointerDown(const PointerEventData& eventData) {
    if (!eventData.IsPrimary() || !AcceptsInput()) return;
    Vec2 cell;
    if (!ScreenToMaskCell(eventData.position, cell)) return;
    // Set before the stamp, because StampAt raises erased and a listener that disables input
    // clears stroking; setting it afterwards would undo that.
    stroking = true;
    lastCell = cell;
    StampAt(cell);
}

void ScratchSurface::OnDrag(const PointerEventData& eventData) {
    if (!eventData.IsPrimary()) return;
    if (!AcceptsInput()) {
        // Without this, input allowed again later in the drag would join the new point to the old
        // one with a line.
        stroking = false;
        return;
    }
    Vec2 cell;
    // A point that cannot be mapped leaves the stroke and lastCell alone, so the next good one
    // bridges the gap.
    if (!ScreenToMaskCell(eventData.position, cell)) return;
    if (stroking) {
        StampLine(lastCell, cell);
    } else {
        // Input was enabled during the drag: the stroke starts here.
        stroking = true;
        StampAt(cell);
    }
    lastCell = cell;
}

void ScratchSurface::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.IsPrimary()) stroking = false;
}

void ScratchSurface::PopulateMesh(DrawList& list, const DrawContext& context) const {
    if (!texture) return;
    // The texture has to hold the latest stamps before the quad that shows it is added.
    ComposePending();
    const RectTransform* rect = GetCoverTransform();
    Vec2 corners[4];
    // A separate cover rectangle is projected from its own world corners, since context.rect is
    // used only when the cover is this object's own rectangle.
    if (rect && rect != GetRectTransform()) {
        const std::array<Vec3, 4> world = rect->WorldCorners();
        // World corners run bottom left, top left, top right, bottom right; quads start top left.
        corners[0] = WorldToScreenPoint(context.camera, world[1]);
        corners[1] = WorldToScreenPoint(context.camera, world[2]);
        corners[2] = WorldToScreenPoint(context.camera, world[3]);
        corners[3] = WorldToScreenPoint(context.camera, world[0]);
    } else {
        if (context.rect.width <= 0 || context.rect.height <= 0) return;
        context.Corners(context.rect, corners);
    }
    // Texture row 0 goes to the top edge, matching the downward rows of ScreenToMaskCell.
    list.AddQuad(texture->Name(), corners, {0, 0}, {1, 1}, context.color);
}

}  // namespace engine
