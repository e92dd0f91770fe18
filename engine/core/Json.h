#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Every record and table keeps its members in the order they were written.
using Json = nlohmann::ordered_json;

// Deeper documents are refused: no record or table of ours nests anywhere near this.
inline constexpr int MAX_JSON_DEPTH = 64;

// Parses a document, in time linear in its length whatever its shape; on failure returns nothing
// and, when asked, says why. The tree, the number types and the messages are those of Json::parse.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr,
                              int maxDepth = MAX_JSON_DEPTH);

// Serialises with invalid UTF-8 replaced instead of throwing.
std::string DumpJson(const Json& value, int indent = -1);

// Builds a JSON object member by member in time linear in its size. Json's own operator[] looks
// through every member already there, so an object of N members built with it costs N squared.
class JsonObjectBuilder {
public:
    // The value of key, null when key is new. A repeated key keeps its first place, as it does
    // with Json's operator[]. The reference lasts until the next call.
    Json& operator[](std::string key);

    // The object, members in the order their keys first came; the builder is left empty.
    Json Build();

private:
    // A member's place in index: its number plus one (zero marks a free slot) and its key's hash.
    struct Slot {
        std::size_t hash = 0;
        std::size_t number = 0;
    };

    static void Insert(std::vector<Slot>& table, Slot slot);
    void Grow();

    std::vector<std::pair<std::string, Json>> members;
    // Open addressing, kept at most half full; empty while the members are few enough to scan.
    std::vector<Slot> index;
};

}  // namespace engine
