#pragma once

#include "engine/ui/DrawList.h"

#include <cstdint>
#include <vector>

namespace app {

// The drawing last put on the window, to tell whether another would show anything different: the
// same commands over dynamic textures whose pixels have not changed since are the same picture.
class ShownFrame {
public:
    // Whether drawing `list` now would put anything on the screen that is not already there.
    bool Differs(const engine::DrawList& list) const;
    // Records `list` as the one on the screen; it is moved in.
    void Take(engine::DrawList&& list);
    const engine::DrawList& List() const { return shown; }

private:
    engine::DrawList shown;
    std::vector<uint64_t> textureVersions;
    bool any = false;
};

}  // namespace app
