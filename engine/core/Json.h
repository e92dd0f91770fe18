#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every record and table keeps its members in the order they were written.
using Json = nlohmann::ordered_json;

// Deeper documents are refused: no record or table of ours nests anywhere near this.
inline constexpr int MAX_JSON_DEPTH = 64;

// Parses a document; on failure returns nothing and, when asked, says why.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr,
                              int maxDepth = MAX_JSON_DEPTH);

// Serialises with invalid UTF-8 replaced instead of throwing.
std::string DumpJson(const Json& value, int indent = -1);

}  // namespace engine
