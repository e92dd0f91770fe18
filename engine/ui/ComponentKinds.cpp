/*
 * Maps a component's concrete type to a bit mask of interface roles. The first query for a type on
 * a thread tries every cast and remembers the mask; later ones find it in that thread's list. This
 * works because the roles depend on the type alone, not on the instance.
 */
#include "engine/ui/ComponentKinds.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

unsigned ComponentKinds::Of(const Component& component) {
    // A handful of concrete types: a short list searched by identity beats hashing.
    thread_local std::vector<std::pair<const std::type_info*, unsigned>> known;
    const std::type_info* type = &typeid(component);
    // Comparing addresses is enough: a type with two type_info objects would just get a second
    // entry with the same mask.
    for (const auto& [seen, kinds] : known)
        if (seen == type) return kinds;
    unsigned kinds = 0;
    // The casts accept derived classes, and one type may collect several bits.
    if (dynamic_cast<const RectTransform*>(&component)) kinds |= RECT_TRANSFORM;
    if (dynamic_cast<const Canvas*>(&component)) kinds |= CANVAS;
    if (dynamic_cast<const CanvasGroup*>(&component)) kinds |= CANVAS_GROUP;
    if (dynamic_cast<const RectMask2D*>(&component)) kinds |= RECT_MASK;
    if (dynamic_cast<const Graphic*>(&component)) kinds |= GRAPHIC;
    if (dynamic_cast<const LayoutGroup*>(&component)) kinds |= LAYOUT_GROUP;
    if (dynamic_cast<const LayoutElement*>(&component)) kinds |= LAYOUT_ELEMENT;
    if (dynamic_cast<const LayoutSizeSource*>(&component)) kinds |= LAYOUT_SOURCE;
    known.emplace_back(type, kinds);
    return kinds;
}

}  // namespace engine
