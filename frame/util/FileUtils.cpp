#include "frame/util/FileUtils.h"

#include "engine/core/Resources.h"

namespace Quillon::Core {

std::optional<engine::Json> FileUtils::Parse(std::string_view path, std::string& error) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        error = std::string(path) + ": no such text asset";
        return std::nullopt;
    }
    std::string why;
    auto json = engine::ParseJson(*text, &why);
    if (!json) error = std::string(path) + ": " + why;
    return json;
}

bool FileUtils::FileExists(std::string_view path) { return engine::Resources::TextExists(path); }

int FileUtils::loadFileLength(std::string_view path) { return engine::Resources::CountTextAssets(path); }

}  // namespace Quillon::Core
