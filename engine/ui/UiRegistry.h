#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class AspectRatioFitter;
class Canvas;
class EventSystem;
class LayoutGroup;
class RectTransform;

// The live interface components, listed by their constructors and removed by their destructors,
// and the counter of visible changes that drawing compares. It mirrors what exists, so a reset has
// nothing to clear.
class UiRegistry {
public:
    static UiRegistry& Instance();

    // Something drawn may now look different (a colour, sprite, text, size, order or visibility).
    static void MarkVisualChange();
    static uint64_t VisualVersion();

    // Canvases in creation order, which breaks ties of equal sorting orders.
    const std::vector<Canvas*>& Canvases() const { return canvases; }
    const std::vector<RectTransform*>& RectTransforms() const { return rectTransforms; }
    // Counts the rectangles ever added, so that a pass can tell whether a new one came.
    uint64_t RectTransformsAdded() const { return rectsAdded; }
    const std::vector<LayoutGroup*>& LayoutGroups() const { return layoutGroups; }
    const std::vector<AspectRatioFitter*>& AspectRatioFitters() const { return fitters; }
    // Event systems in the order they were enabled; the last is the current one.
    const std::vector<EventSystem*>& EventSystems() const { return eventSystems; }

    void Add(Canvas* canvas) { canvases.push_back(canvas); }
    void Remove(Canvas* canvas) { std::erase(canvases, canvas); }
    void Add(RectTransform* rect);
    void Remove(RectTransform* rect);
    void Add(LayoutGroup* group) { layoutGroups.push_back(group); }
    void Remove(LayoutGroup* group) { std::erase(layoutGroups, group); }
    void Add(AspectRatioFitter* fitter) { fitters.push_back(fitter); }
    void Remove(AspectRatioFitter* fitter) { std::erase(fitters, fitter); }
    void Add(EventSystem* system) { eventSystems.push_back(system); }
    void Remove(EventSystem* system) { std::erase(eventSystems, system); }

private:
    UiRegistry() = default;

    std::vector<Canvas*> canvases;
    std::vector<RectTransform*> rectTransforms;
    std::vector<LayoutGroup*> layoutGroups;
    std::vector<AspectRatioFitter*> fitters;
    std::vector<EventSystem*> eventSystems;
    uint64_t visualVersion = 1;
    uint64_t rectsAdded = 0;
};

}  // namespace engine
