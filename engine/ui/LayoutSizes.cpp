/*
 * Combines what the components of one object say about its size along one axis. The three values
 * are picked separately, so the min can come from one component and the preferred size from
 * another.
 */
#include "engine/ui/LayoutSizes.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ComponentKinds.h"

#include <algorithm>

namespace engine {
namespace {

struct Pick {
    float value = 0;
    int priority = -1000000;
    bool set = false;

    // Offers of 40 and 60 at priority 0 leave 60; a following 10 at priority 1 replaces it, though
    // smaller.
    void Offer(float candidate, int candidatePriority) {
        if (candidate < 0) return;
        if (!set || candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
            set = true;
        } else if (candidatePriority == priority) {
            value = std::max(value, candidate);
        }
    }
};

}  // namespace

LayoutSizeValues LayoutSizes::Of(const SceneObject& object, int axis) {
    Pick min;
    Pick preferred;
    Pick flexible;
    for (const auto& owned : object.Components()) {
        const Component* component = owned.get();
        // The kind bits rule out other components before the dynamic_cast is tried.
        if (component->IsDestroying() || !(ComponentKinds::Of(*component) & ComponentKinds::LAYOUT_SOURCE) ||
            !component->IsActiveAndEnabled())
            continue;
        const auto* source = dynamic_cast<const LayoutSizeSource*>(component);
        if (!source) continue;
        const LayoutSizeValues values = source->LayoutSizesAlong(axis);
        const int priority = source->LayoutPriority();
        min.Offer(values.min, priority);
        preferred.Offer(values.preferred, priority);
        flexible.Offer(values.flexible, priority);
    }
    // A pick without an offer counts as 0. With min 50 and preferred 30, the preferred size
    // becomes 50.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace engine
