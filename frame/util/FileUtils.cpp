/*
 * Reads a text asset within a size bound and parses it as JSON, turning each failure into an error
 * message that starts with the path.
 */
#include "frame/util/FileUtils.h"

#include "engine/core/Resources.h"

#include <limits>
#include <string>

namespace Quillon::Core {

std::optional<engine::Json> FileUtils::Parse(std::string_view path, size_t maxBytes, std::string& error) {
    // One byte past the bound tells a file of the bound's size from a larger one.
    const size_t readBytes = maxBytes == std::numeric_limits<size_t>::max() ? maxBytes : maxBytes + 1;
    auto text = engine::Resources::LoadText(path, readBytes);
    if (!text) {
        error = std::string(path) + ": no such text asset";
        return std::nullopt;
    }
    // With maxBytes 100 up to 101 bytes are requested, so 101 received means too large. At the
    // size_t maximum nothing is added, as one more would wrap to 0.
    if (text->size() > maxBytes) {
        error = std::string(path) + ": larger than " + std::to_string(maxBytes) + " bytes; it is not read";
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
