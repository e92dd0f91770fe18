#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/PixelImage.h"
#include "engine/core/Signal.h"
#include "engine/ui/DynamicTexture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScratchMask.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class RectTransform;

// A cover over its rectangle that the player rubs away. A mask of one byte per cell (255 covered,
// 0 erased) says how much of the cover is left; a press stamps the brush and a drag stamps along
// its path. The erased fraction is kept up to date by every stamp without a scan of the mask, and
// erased hears it after each change. Drawing shows the cover picture with the mask as its alpha.
class ScratchSurface : public Graphic,
                       public PointerDownHandler,
                       public DragHandler,
                       public PointerUpHandler {
public:
    enum class ScratchMode { Erase };

    ScratchSurface();
    ~ScratchSurface() override;

    // Kept for templates; pointer positions are turned into local points through the camera of the
    // canvas the surface sits in, as every graphic's are.
    Ref<Camera> camera;
    // The cover picture is coverMaterial's texture; without one the cover is the graphic's colour.
    std::optional<Material> coverMaterial;
    // The brush shape is eraserMaterial's texture (its alpha); without one a round soft brush.
    std::optional<Material> eraserMaterial;
    // With shader "MaskProgressCutOff", cells whose cover alpha is below floats["_CutOff"] (0..1)
    // do not count towards the erased fraction; with any other shader, or none, every cell counts.
    std::optional<Material> progressMaterial;
    // The brush's size in mask cells: its picture's pixel size (64 for the round brush) times this.
    Vec2 brushScale{2, 2};
    ScratchMode mode = ScratchMode::Erase;
    // Mask cells per local unit of the rectangle; the mask is the rectangle's size times this, at
    // least 1 × 1.
    float maskResolution = 1;

    // The rectangle the cover lies over; nullptr (the default) is the surface's own.
    void SetCoverTransform(RectTransform* rect);
    RectTransform* GetCoverTransform() const;

    // Builds the mask at the cover rectangle's current size, as a whole cover, and decodes the
    // cover and the brush again. Awake calls it; call it again after changing the materials, the
    // resolution or the rectangle's size.
    void Init();
    // Touches are ignored until input is enabled.
    bool InputEnabled() const { return inputEnabled; }
    void SetInputEnabled(bool value);
    // A whole cover again; the input flag stays as it is.
    void ResetRenderTexture();
    // Removes the rest of the cover at once.
    void EraseAll();
    // One brush stamp centred on a mask cell (x right, y down from the top-left cell).
    void StampAt(Vec2 maskCell);
    // Stamps spaced along a segment, both ends included, at most a quarter of the brush's width apart.
    void StampLine(Vec2 fromCell, Vec2 toCell);

    int MaskWidth() const { return mask.Width(); }
    int MaskHeight() const { return mask.Height(); }
    const ScratchMask& Mask() const { return mask; }
    // The erased share of the counted cells, 0..1, kept by every stamp.
    float ErasedFraction() const { return static_cast<float>(mask.ErasedFraction()); }
    // The same, by a scan of the whole mask.
    double ErasedFractionByScan() const { return mask.ErasedFractionByScan(); }
    // Heard after every input event or stamp call that changed the mask, with the new fraction.
    Signal<float> erased;

    // A veto a tracker sets: while it returns true, touches are ignored (the tracker has completed).
    void SetInputBlocker(std::function<bool()> blocker) { inputBlocker = std::move(blocker); }

    // The masked cover's texture (nullptr before Init), with every stamp so far composed into it.
    const std::shared_ptr<DynamicTexture>& Texture() const {
        ComposePending();
        return texture;
    }
    // The mask cell under a screen point (outside the mask or not); false when the rectangle's
    // plane cannot be hit.
    bool ScreenToMaskCell(Vec2 screenPoint, Vec2& cell) const;

    void PopulateMesh(DrawList& list, const DrawContext& context) const override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    bool AcceptsInput() const;
    void BuildBrush();
    void BuildCover();
    void BuildCounting();
    // Writes the cover pixels of a mask rectangle into the texture and marks it dirty.
    void Recompose(RectI cells);
    // After a change of the whole mask: recomposes and tells the listeners.
    void Changed(const ScratchMask::Change& change);
    // Gathers the rows a stamp changed; FinishStamps tells the listeners and asks for a redraw. The
    // rows are composed into the texture once, when it is next drawn or read, so the stamps of a
    // frame cost the mask and the sum alone.
    void Collect(const ScratchMask::Change& change);
    void FinishStamps();
    void ComposePending() const;

    Ref<RectTransform> coverTransform;
    ScratchMask mask;
    ScratchBrush brush;
    Vec2 builtBrushScale;
    // The cover picture resampled to the mask size; empty for a plain colour cover.
    PixelImage cover;
    std::shared_ptr<DynamicTexture> texture;
    // The cells of each row changed by the stamps of one call, the rows with any, and their bounds.
    struct RowRange {
        int x0 = 0;
        int x1 = 0;
    };
    mutable std::vector<RowRange> pendingRows;
    mutable std::vector<int> touchedRows;
    mutable RectI pendingRect;
    bool inputEnabled = false;
    bool stroking = false;
    Vec2 lastCell;
    std::function<bool()> inputBlocker;
    bool initialised = false;
};

}  // namespace engine
