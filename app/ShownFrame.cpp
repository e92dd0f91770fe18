#include "app/ShownFrame.h"

#include "engine/ui/DynamicTexture.h"

#include <utility>

namespace app {
namespace {

// The versions of the dynamic textures a list draws, in the order it draws them (0: one gone).
std::vector<uint64_t> DynamicVersions(const engine::DrawList& list) {
    std::vector<uint64_t> versions;
    for (const engine::DrawCommand& command : list.Commands()) {
        if (!engine::DynamicTexture::IsDynamicName(command.texture)) continue;
        const auto texture = engine::DynamicTexture::Find(command.texture);
        versions.push_back(texture ? texture->Version() : 0);
    }
    return versions;
}

}  // namespace

bool ShownFrame::Differs(const engine::DrawList& list) const {
    return !any || list.Commands() != shown.Commands() || DynamicVersions(list) != textureVersions;
}

void ShownFrame::Take(engine::DrawList&& list) {
    textureVersions = DynamicVersions(list);
    shown = std::move(list);
    any = true;
}

}  // namespace app
