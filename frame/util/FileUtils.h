#pragma once

#include "engine/core/Json.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Core {

// Fills a T from a JSON document; anything it could not map is added to warnings.
template <class T>
using JsonMapper = std::function<void(const engine::Json& json, T& out, std::vector<std::string>& warnings)>;

// The outcome of loading a data file: the value, or why there is none.
template <class T>
struct JsonLoad {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

// Loader of the puzzle kit's JSON data files. A parse failure, a mapping failure, or any warning
// of the mapper is an error handed back to the caller, who decides what to play instead.
class FileUtils {
public:
    // A file larger than maxBytes is an error, found without reading past that size.
    template <class T>
    static JsonLoad<T> LoadJsonFile(const JsonMapper<T>& serializer, std::string_view path,
                                    size_t maxBytes = std::numeric_limits<size_t>::max());
    static bool FileExists(std::string_view path);
    // The number of text assets in a folder.
    static int loadFileLength(std::string_view path);

private:
    static std::optional<engine::Json> Parse(std::string_view path, size_t maxBytes, std::string& error);
};

template <class T>
JsonLoad<T> FileUtils::LoadJsonFile(const JsonMapper<T>& serializer, std::string_view path, size_t maxBytes) {
    JsonLoad<T> result;
    auto json = Parse(path, maxBytes, result.error);
    if (!json) return result;
    T value{};
    std::vector<std::string> warnings;
    try {
        serializer(*json, value, warnings);
    } catch (const std::exception& e) {
        result.error = std::string(path) + ": " + e.what();
        return result;
    }
    if (!warnings.empty()) {
        result.error = std::string(path) + ": " + warnings.front();
        return result;
    }
    result.value = std::move(value);
    return result;
}

}  // namespace Quillon::Core
