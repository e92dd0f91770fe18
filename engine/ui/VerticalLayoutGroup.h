#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out in a column, top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup();
};

}  // namespace engine
