#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace app {

// The runner's showcase screen: its button counts taps and fills the bar a quarter each time.
class ShowcaseView : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Text> counter;

    int Taps() const { return taps; }
    void OnClaim();
    // Makes the component known to templates.
    static void Register();

protected:
    void Start() override;

private:
    void Show();
    int taps = 0;
};

}  // namespace app
