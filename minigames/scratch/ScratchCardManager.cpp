/*
 * Connects the scratch-off surface, its progress measurement and the card display of one view. The
 * first StartGame fills in the surface's settings, initialises the parts and then asks the display
 * for a card; later calls only do the last step. Between cards, a reset closes the surface to
 * input until StartScratch opens it again. The links to these parts are tested before use, so a
 * view lacking one loses that function and the rest goes on. Flying rewards and event reports run
 * beside this cycle and do not touch the surface.
 */
#include "minigames/scratch/ScratchCardManager.h"

#include "common/FlyEffectItem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/template/ComponentType.h"
#include "engine/template/EnumCodec.h"
#include "engine/template/Templates.h"
#include "engine/ui/RectTransform.h"
#include "host/NativePlatform.h"
#include "minigames/scratch/ScratchCardUI.h"

#include <utility>

namespace Pim {
namespace {

constexpr int EFFECT_COPIES = 8;
constexpr float EFFECT_RADIUS = 360;
constexpr float EFFECT_FLIGHT = 0.5f;

engine::Ref<ScratchCardManager>& Latest() {
    static engine::Ref<ScratchCardManager> latest;
    return latest;
}

}  // namespace

ScratchCardManager* ScratchCardManager::instance() { return Latest().Get(); }

// Mode has no entry here, so a template cannot set it; the surface gets Erase unless code assigns
// another mode before the first StartGame.
void ScratchCardManager::Register() {
    engine::ComponentTypes::Register<ScratchCardManager>(
        "ScratchCardManager",
        engine::FieldSet<ScratchCardManager>()
            .Add("MainUI", &ScratchCardManager::MainUI)
            .Add("MainCamera", &ScratchCardManager::MainCamera)
            .Add("ScratchSurfaceSprite", &ScratchCardManager::ScratchSurfaceSprite)
            .Add("ScratchSurfaceSpriteHasAlpha", &ScratchCardManager::ScratchSurfaceSpriteHasAlpha)
            .Add("MaskProgressCutOffValue", &ScratchCardManager::MaskProgressCutOffValue)
            .Range(0, 1)
            .Add("EraseTexture", &ScratchCardManager::EraseTexture)
            .Add("EraseTextureScale", &ScratchCardManager::EraseTextureScale)
            .Add("Card", &ScratchCardManager::Card)
            .Add("Progress", &ScratchCardManager::Progress)
            .Add("SpriteCard", &ScratchCardManager::SpriteCard)
            .Add("MaskShader", &ScratchCardManager::MaskShader)
            .Add("BrushShader", &ScratchCardManager::BrushShader)
            .Add("MaskProgressShader", &ScratchCardManager::MaskProgressShader)
            .Add("MaskProgressCutOffShader", &ScratchCardManager::MaskProgressCutOffShader)
            .Add("effectParent", &ScratchCardManager::effectParent)
            .Add("usdEffect", &ScratchCardManager::usdEffect)
            .Add("goldEffect", &ScratchCardManager::goldEffect)
            .Add("usdEndPos", &ScratchCardManager::usdEndPos)
            .Add("goldEndPos", &ScratchCardManager::goldEndPos))
        .Method("StartScratch", &ScratchCardManager::StartScratch);
}

void ScratchCardManager::Awake() { Latest() = engine::Ref<ScratchCardManager>(this); }

void ScratchCardManager::OnDestroy() {
    // A newer manager may have registered itself before this one is destroyed; clearing without
    // the test would drop the newer one.
    if (Latest().Get() == this) Latest() = nullptr;
}

void ScratchCardManager::StartGame() {
    if (!isInit) {
        // Set before the work, so a view with a missing link logs its setup errors once and is not
        // set up again on the next call.
        isInit = true;
        // Materials, camera and brush are in place before Card->Init runs; SetEraseTexture keeps
        // the same order.
        SetUpSurface();
        if (MainUI) MainUI->Init();
        else engine::Log::Error("ScratchCardManager: MainUI is not set; no card is shown");
        if (Card) Card->Init();
        if (Progress) Progress->Init();
    }
    if (MainUI) MainUI->CheckStartGame();
}

void ScratchCardManager::SetUpSurface() {
    if (!Card) {
        engine::Log::Error(
            "ScratchCardManager: the scratch-off surface (Card) is not set; cards cannot be scratched");
        return;
    }
    engine::ScratchSurface& surface = *Card;
    // A camera already on the surface wins, then MainCamera, then the scene object named "Camera";
    // if none is found, the surface's camera stays unset.
    if (!surface.camera) {
        if (MainCamera) {
            surface.camera = MainCamera;
        } else if (engine::SceneObject* named = engine::Scene::Current().Find("Camera")) {
            surface.camera = engine::Ref<engine::Camera>(named->GetComponent<engine::Camera>());
        }
    }
    if (!surface.coverMaterial)
        surface.coverMaterial = engine::Material{MaskShader, ScratchSurfaceSprite, {}};
    // A material the surface brings along is kept, and in that case eraserMaterial here stays
    // empty until SetEraseTexture is called.
    if (!surface.eraserMaterial) {
        eraserMaterial = engine::Material{BrushShader, EraseTexture, {}};
        surface.eraserMaterial = eraserMaterial;
    }
    surface.brushScale = EraseTextureScale;
    surface.mode = Mode;
    if (!surface.progressMaterial) {
        engine::Material progress{
            ScratchSurfaceSpriteHasAlpha ? MaskProgressCutOffShader : MaskProgressShader, {}, {}};
        // Only the cut-off shader receives the threshold, 0.33 unless the template sets another.
        if (ScratchSurfaceSpriteHasAlpha) progress.floats["_CutOff"] = MaskProgressCutOffValue;
        surface.progressMaterial = std::move(progress);
    }
    if (SpriteCard) surface.SetCoverTransform(SpriteCard->GetComponent<engine::RectTransform>());
}

void ScratchCardManager::Reset() {
    ResetScratchCard();
    if (Progress) Progress->ResetProgress();
}

void ScratchCardManager::StartScratch() {
    if (Card) Card->SetInputEnabled(true);
}

void ScratchCardManager::ResetScratchCard() {
    if (!Card) return;
    // Input goes off before the cover is renewed, so no stroke can mark the fresh cover; it stays
    // off until StartScratch.
    Card->SetInputEnabled(false);
    Card->ResetRenderTexture();
}

void ScratchCardManager::SetEraseTexture(engine::SpriteRef texture) {
    EraseTexture = texture;
    // Unlike the setup, this replaces a material the surface already has. The copy into
    // EraseTexture has to come first, because texture is moved from here.
    eraserMaterial = engine::Material{BrushShader, std::move(texture), {}};
    if (Card) {
        Card->eraserMaterial = eraserMaterial;
        Card->Init();
    }
}

// Adds a listener beside earlier ones and does not replace them. Without Progress the callback is
// dropped and never runs.
void ScratchCardManager::SetProgressCallback(std::function<void(float)> callback,
                                             const engine::Object* listener) {
    if (Progress) Progress->progressChanged.Add(std::move(callback), listener);
}

void ScratchCardManager::SetCompleteCallback(std::function<void(float)> callback,
                                             const engine::Object* listener) {
    if (Progress) Progress->completed.Add(std::move(callback), listener);
}

void ScratchCardManager::SetMoney(float gold, float usd) {
    if (MainUI) MainUI->SetMoney(gold, usd);
}

void ScratchCardManager::PlaysEffect(engine::Vec3 startPos, engine::SceneObject* effectEndPos,
                                     const engine::TemplatePtr& effect, float /*radius*/) {
    if (!effect || !effectParent || !effectEndPos) {
        engine::Log::Warning("ScratchCardManager: no flying effect, parent or end point; nothing flies");
        return;
    }
    // The index passed to Init staggers the starts: at 0.05 s apart, copy 7 leaves after 0.35 s
    // and lands after 0.85 s.
    for (int i = 0; i < EFFECT_COPIES; ++i) {
        engine::SceneObject* copy = effect->Instantiate(effectParent.Get());
        if (!copy) continue;
        engine::Transform& transform = copy->GetTransform();
        // Overwrites the transform the template came with, so startPos alone decides where the
        // copies begin.
        transform.SetLocalScale({1, 1, 1});
        transform.SetLocalPosition(startPos);
        transform.SetLocalEulerAngles({0, 0, 0});
        auto* item = copy->GetComponent<FlyEffectItem>();
        if (!item) item = copy->AddComponent<FlyEffectItem>();
        // The flight homes in from where the copy stands; the burst point of its place in the ring
        // (radius out at 45° steps) is not part of FlyEffectItem's motion.
        item->Init(nullptr, effectEndPos, EFFECT_FLIGHT, i);
    }
}

void ScratchCardManager::PlaysGoldEffect(engine::Vec3 startPos) {
    PlaysEffect(startPos, goldEndPos.Get(), goldEffect, EFFECT_RADIUS);
}

void ScratchCardManager::PlaysUsdEffect(engine::Vec3 startPos) {
    PlaysEffect(startPos, usdEndPos.Get(), usdEffect, EFFECT_RADIUS);
}

// The parameter names double as the event's keys, letter for letter, so renaming a key changes
// what is reported. Each track helper sends a single 1 and two zeros, which lets the events be
// summed.
void ScratchCardManager::ScratchCardEvent(int Scratchers_nmuber, int Scratchers_vedio_Apply,
                                          int Scratchers_vedio_success) {
    NativePlatform::Instance().ReportEvent(
        "Scratchers", engine::Json{{"Scratchers_nmuber", Scratchers_nmuber},
                                   {"Scratchers_vedio_Apply", Scratchers_vedio_Apply},
                                   {"Scratchers_vedio_success", Scratchers_vedio_success}});
}

}  // namespace Pim
