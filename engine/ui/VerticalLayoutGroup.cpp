/*
 * Selects the vertical form of LayoutGroup by passing true to its constructor.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

VerticalLayoutGroup::VerticalLayoutGroup() : LayoutGroup(true) {}

}  // namespace engine
