#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out in a row, left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup();
};

}  // namespace engine
