/*
 * Makes a LayoutGroup a row by constructing the base with false.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

HorizontalLayoutGroup::HorizontalLayoutGroup() : LayoutGroup(false) {}

}  // namespace engine
