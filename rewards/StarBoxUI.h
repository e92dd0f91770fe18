#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "state/StarBoxCtrl.h"

#include <any>
#include <vector>

// The online box widget: a box that waits out the online box's time and then opens the lucky card
// view by itself, as soon as "MainView" is the top view; the next wait starts when the card view
// closes. spBox holds the ready box first, then the waiting one.
class StarBoxUI : public engine::Component {
public:
    static constexpr const char* MAIN_VIEW = "MainView";

    engine::Ref<engine::Image> box;
    engine::Ref<engine::Button> btnBox;
    engine::Ref<engine::Text> lblTime;
    std::vector<engine::SpriteRef> spBox;
    StarBoxCtrl* ctrl = nullptr;
    int timerId = 0;
    float totalTime = 0;
    bool isFinsh = false;

    void StartCountdown();
    void CheckOpen();
    void OnClickOnlineBox();

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnTick(bool isDone, float elapsedTime);
    void OnViewClosed(const std::any& param);
    engine::Routine CheckOpenLater();
    void ShowBox(size_t sprite);
    void OpenCardView();
};
