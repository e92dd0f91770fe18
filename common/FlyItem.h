#pragma once

#include "common/CurrencyType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/template/Template.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Pim {

// The flying-reward service on the ViewEffect layer: bursts of reward icons that stream into a
// counter, single icons, and one-shot effects. Every flight owns its state and a copy of its
// callback, so flights overlap freely and a callback runs exactly once even when the view that
// started the flight has closed meanwhile; a landing object that is gone is neither pulsed nor
// sounded. A flight that could show nothing (no icons, an unknown type, a missing template) logs
// why and runs its callback at once, so a reward is never lost.
class FlyItem : public engine::Component {
public:
    using Callback = std::function<void()>;

    // The live service, or nullptr before startup has added it.
    static FlyItem* Instance();

    // count icons burst out of start within randomRange, drop, and fly to end, which pulses and
    // sounds as they land; callback runs when the last has landed (0.70 + 0.05 × (count − 1) s on).
    void FlyCurrency(CurrencyType type, const engine::SceneObject* start, engine::SceneObject* end,
                     Callback callback, int count, int randomRange);
    // One icon under parent from start to end in 0.5 s; then it goes and callback runs. Its own
    // templates: Cash, Coin, Ticket (a star) and ScratchCard.
    void FlyCellReward(CurrencyType type, engine::SceneObject* parent, const engine::SceneObject* start,
                       const engine::SceneObject* end, Callback callback);
    // The effect at end under parent, scaled, plays its state once; then it goes and callback runs.
    void PlayBoom(engine::SceneObject* parent, const engine::SceneObject* end, engine::Vec3 scale,
                  Callback callback);
    void PlayStar(engine::SceneObject* parent, const engine::SceneObject* end, engine::Vec3 scale,
                  Callback callback);
    // The random effect at end, for one second.
    void PlayRandomEffect(engine::SceneObject* parent, const engine::SceneObject* end, engine::Vec3 scale,
                          Callback callback);

    // The icon template and landing sound of a flight; "" for a value outside CurrencyType.
    static std::string_view IconTemplate(CurrencyType type);
    static std::string_view LandingSound(CurrencyType type);

    // The point of object in root's local space, through the interface camera: (x, y, 0), or the
    // origin when there is no object or the conversion fails.
    static engine::Vec3 PointIn(const engine::SceneObject* object, const engine::SceneObject& root);

    static void Register();

protected:
    void Awake() override;

private:
    struct Flight;

    // The ViewEffect layer when the view manager has one, else this service's own object.
    engine::SceneObject& Layer() const;
    static void Land(const std::shared_ptr<Flight>& flight, engine::SceneObject* icon);
    // An icon of a template: a landed one hidden for reuse, or a new one.
    engine::SceneObject* TakeIcon(const engine::TemplatePtr& icon, engine::SceneObject& layer);

    // Landed icons by template path, hidden under the layer, so a burst after the first makes none.
    std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>, std::less<>> idleIcons;
    engine::SceneObject* Spawn(std::string_view path, engine::SceneObject* parent,
                               const engine::SceneObject* at, engine::Vec3 scale, const Callback& callback);
    void PlayState(std::string_view path, std::string_view state, engine::SceneObject* parent,
                   const engine::SceneObject* end, engine::Vec3 scale, Callback callback);
    engine::Routine WaitForState(engine::Ref<engine::SceneObject> effect, std::string state,
                                 Callback callback);
    engine::Routine RemoveLater(engine::Ref<engine::SceneObject> effect, double seconds, Callback callback);
};

}  // namespace Pim
