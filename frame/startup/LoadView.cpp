/*
 * Drives the loading view: LoadResources shows the bar and starts the preload, whose callbacks
 * move the bar and finally reach OnLoadComplete, which opens the entrance's view through
 * AutoEnter. Waking, returning to the foreground and the test button all go through LoadResources,
 * so each reads the current entrance afresh. isFirstLoading limits the one-time initialisation to
 * the first completed preload.
 */
#include "frame/startup/LoadView.h"

#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/entrance/EntranceBridge.h"
#include "frame/entrance/EntranceRouting.h"
#include "frame/startup/PreloadConfig.h"
#include "frame/startup/PreloadManager.h"
#include "frame/startup/StartupHooks.h"
#include "frame/text/LanguageManager.h"
#include "frame/util/UnitFormat.h"
#include "frame/views/UIManager.h"

namespace Pim {

void LoadView::Register() {
    engine::ComponentTypes::Register<LoadView>("LoadView", engine::FieldSet<LoadView>()
                                                               .Inherit(BaseUI::Fields())
                                                               .Add("pnlBar", &LoadView::pnlBar)
                                                               .Add("bar", &LoadView::bar)
                                                               .Add("lblProgress", &LoadView::lblProgress)
                                                               .Add("bg", &LoadView::bg)
                                                               .Add("test", &LoadView::test))
        .Method("OnClickTest", &LoadView::OnClickTest);
}

std::string LoadView::ViewOfEntrance(const std::string& entrance) {
    return EntranceRouting::ViewOfEntrance(entrance);
}

void LoadView::OnAwake() {
    if (pnlBar) pnlBar->SetActive(false);
    LoadResources();
    if (test) test->SetActive(false);
}

void LoadView::LoadResources() {
    if (bg) bg->SetActive(true);
    if (pnlBar) pnlBar->SetActive(true);
    if (lblProgress) {
        lblProgress->Owner().SetActive(true);
        lblProgress->SetText("");
    }
    if (bar) bar->SetFillAmount(0);
    const std::vector<Preload>* set = PreloadConfig::ForEntrance(EntranceBridge::Current().GetEntrance());
    // An unknown entrance has no set: no callback follows, and the background stays up with an
    // empty bar.
    if (!set) return;
    // PreloadManager owns the running preload, not this view, so both callbacks check this
    // reference before touching the view.
    engine::Ref<LoadView> self = this;
    PreloadManager::Instance().PreloadResources(
        *set,
        [self](float progress) {
            if (self) self->OnLoadProgress(progress);
        },
        [self] {
            if (self) self->OnLoadComplete();
        });
}

void LoadView::OnLoadProgress(float progress) {
    // Progress is finished tasks over total: 3 of 4 gives 0.75, so the label formats 75 while the
    // bar takes 0.75 itself.
    const std::string percent = UnitFormat::ToCash(static_cast<double>(progress) * 100.0);
    if (lblProgress) lblProgress->SetText(LanguageManager::Instance().GetText("10043") + percent + "%");
    if (bar) bar->SetFillAmount(progress);
}

void LoadView::OnLoadComplete() {
    if (isFirstLoading) {
        StartupHooks::RunFirstLoadInits();
        // Stays true from here on, and so marks that a first preload has completed.
        isLoading = true;
        isFirstLoading = false;
    }
    if (pnlBar) pnlBar->SetActive(false);
    if (lblProgress) lblProgress->Owner().SetActive(false);
    AutoEnter();
}

void LoadView::AutoEnter() {
    const std::string view = ViewOfEntrance(EntranceBridge::Current().GetEntrance());
    if (view.empty()) return;
    EntranceRouting::LeaveForEntranceView(view);
    engine::Ref<LoadView> self = this;
    UIManager::Instance().Show<BaseUI>(view, [self](BaseUI*) {
        if (!self) return;
        // The flag is passed before it is cleared, so the first entry reports true and later ones
        // false.
        EntranceBridge::Current().OnEnterFinish(self->isFirstIn);
        self->isFirstIn = false;
        // The background goes only once the view is shown, and covers the screen until then.
        if (self->bg) self->bg->SetActive(false);
    });
}

void LoadView::OnApplicationPause(bool paused) {
    // Coming back before the first preload has completed does not restart it.
    if (!paused && isLoading) LoadResources();
}

void LoadView::OnClickTest(const std::string& type) {
    EntranceBridge::Current().SetEnterName(type);
    LoadResources();
}

}  // namespace Pim
