/*
 * Holds the one registry and the parts of it that need more than a push or an erase.
 */
#include "engine/ui/UiRegistry.h"

#include "engine/ui/RectTransform.h"

namespace engine {

UiRegistry& UiRegistry::Instance() {
    // Never destroyed: components of the scene unregister from it while the process exits.
    static UiRegistry* registry = new UiRegistry();
    return *registry;
}

void UiRegistry::MarkVisualChange() { ++Instance().visualVersion; }

uint64_t UiRegistry::VisualVersion() { return Instance().visualVersion; }

void UiRegistry::Add(RectTransform* rect) {
    rect->registryIndex = rectTransforms.size();
    rectTransforms.push_back(rect);
    ++rectsAdded;
}

// Fills the gap with the last rectangle instead of shifting: removing index 1 of A, B, C leaves A,
// C with C's index now 1. An unlisted rectangle is ignored.
void UiRegistry::Remove(RectTransform* rect) {
    const size_t index = rect->registryIndex;
    if (index >= rectTransforms.size() || rectTransforms[index] != rect) return;
    rectTransforms[index] = rectTransforms.back();
    rectTransforms[index]->registryIndex = index;
    rectTransforms.pop_back();
}

}  // namespace engine
