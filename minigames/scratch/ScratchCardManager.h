#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/template/Template.h"
#include "engine/ui/ScratchProgress.h"
#include "engine/ui/ScratchSurface.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace Pim {

class ScratchCardUI;

// Sets up the scratch-off surface of the view once (camera, cover, brush, progress measurement)
// and starts the card display; the card display and the view call it to renew the cover, to allow
// scratching, to fly rewards and to report the scratch-card analytics.
class ScratchCardManager : public engine::Component {
public:
    // The manager created last, or nullptr when it is gone.
    static ScratchCardManager* instance();

    engine::Ref<ScratchCardUI> MainUI;
    engine::Ref<engine::Camera> MainCamera;
    engine::SpriteRef ScratchSurfaceSprite;
    bool ScratchSurfaceSpriteHasAlpha = false;
    float MaskProgressCutOffValue = 0.33f;
    engine::SpriteRef EraseTexture;
    engine::Vec2 EraseTextureScale{2, 2};
    engine::Ref<engine::ScratchSurface> Card;
    engine::ScratchSurface::ScratchMode Mode = engine::ScratchSurface::ScratchMode::Erase;
    engine::Ref<engine::ScratchProgress> Progress;
    engine::Ref<engine::SceneObject> SpriteCard;
    std::string MaskShader = "Mask";
    std::string BrushShader = "Brush";
    std::string MaskProgressShader = "MaskProgress";
    std::string MaskProgressCutOffShader = "MaskProgressCutOff";
    engine::Ref<engine::SceneObject> effectParent;
    engine::TemplatePtr usdEffect;
    engine::TemplatePtr goldEffect;
    engine::Ref<engine::SceneObject> usdEndPos;
    engine::Ref<engine::SceneObject> goldEndPos;

    std::optional<engine::Material> eraserMaterial;
    bool isInit = false;

    void StartGame();
    // A fresh cover, scratching stopped, progress cleared.
    void Reset();
    void StartScratch();
    // A fresh cover, scratching stopped, progress kept.
    void ResetScratchCard();
    void SetEraseTexture(engine::SpriteRef texture);
    // The surface's progress and completion, heard until listener goes.
    void SetProgressCallback(std::function<void(float)> callback, const engine::Object* listener);
    void SetCompleteCallback(std::function<void(float)> callback, const engine::Object* listener);
    void SetMoney(float gold, float usd);
    // Eight copies of effect start at startPos (local to the effect parent) and fly to effectEndPos
    // in 0.5 s each, 0.05 s apart.
    void PlaysEffect(engine::Vec3 startPos, engine::SceneObject* effectEndPos,
                     const engine::TemplatePtr& effect, float radius);
    void PlaysGoldEffect(engine::Vec3 startPos);
    void PlaysUsdEffect(engine::Vec3 startPos);
    // Reports the event "Scratchers"; it needs no view, so a video that completes after its view
    // has closed is still reported.
    static void ScratchCardEvent(int Scratchers_nmuber, int Scratchers_vedio_Apply,
                                 int Scratchers_vedio_success);
    static void trackScratchCardNum() { ScratchCardEvent(1, 0, 0); }
    static void trackScratchCardVideoApply() { ScratchCardEvent(0, 1, 0); }
    static void trackScratchCardVideoSucc() { ScratchCardEvent(0, 0, 1); }

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetUpSurface();
};

}  // namespace Pim
