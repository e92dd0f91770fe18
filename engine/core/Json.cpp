#include "engine/core/Json.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Objects up to this size are searched member by member; larger ones get an index.
constexpr std::size_t SCANNED_MEMBERS = 8;

std::size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

// Objects up to this many members parse faster through the library's own parser, whose search
// for each new member costs little at that size; larger ones go through TreeBuilder.
constexpr std::size_t LIBRARY_MEMBERS = 32;

// What a first pass over the text finds, counting brackets and commas outside strings.
struct Shape {
    int depth = 0;
    // Separators seen in the fullest object: one fewer than its members.
    std::size_t widestObjectCommas = 0;
};

Shape ScanShape(std::string_view text) {
    Shape shape;
    // Per open bracket: the commas counted so far in an object, or nothing for an array.
    std::vector<std::optional<std::size_t>> open;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{': open.emplace_back(std::size_t{0}); break;
            case '[': open.emplace_back(std::nullopt); break;
            case '}':
            case ']':
                if (!open.empty()) open.pop_back();
                break;
            case ',':
                if (!open.empty() && open.back())
                    shape.widestObjectCommas = std::max(shape.widestObjectCommas, ++*open.back());
                break;
            default: break;
        }
        shape.depth = std::max(shape.depth, static_cast<int>(open.size()));
    }
    return shape;
}

// Receives the parser's events and builds the tree Json::parse would. An open object gathers its
// members in the builder of its depth and becomes a value when it closes; an array is filled in
// place, through its element vector, which stays put while the value holding it moves.
class TreeBuilder {
public:
    explicit TreeBuilder(Json& tree) : root(tree) {}

    bool null() { return Place(nullptr); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(Json::number_integer_t value) { return Place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Place(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Place(value); }
    bool string(Json::string_t& value) { return Place(std::move(value)); }
    bool binary(Json::binary_t& value) { return Place(std::move(value)); }

    bool start_object(std::size_t) {
        if (openObjects == objects.size()) objects.emplace_back();
        open.push_back({nullptr, &objects[openObjects++], nullptr});
        return true;
    }

    bool key(Json::string_t& name) {
        Open& object = open.back();
        object.slot = &(*object.members)[std::move(name)];
        return true;
    }

    bool end_object() {
        Json object = open.back().members->Build();
        open.pop_back();
        --openObjects;
        return Place(std::move(object));
    }

    bool start_array(std::size_t) {
        Json array = Json::array();
        Json::array_t* items = &array.get_ref<Json::array_t&>();
        Place(std::move(array));
        open.push_back({items, nullptr, nullptr});
        return true;
    }

    bool end_array() {
        open.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& e) {
        error = e.what();
        return false;
    }

    const std::string& Error() const { return error; }

private:
    // An open array or object; slot is the value of the object's latest key.
    struct Open {
        Json::array_t* items;
        JsonObjectBuilder* members;
        Json* slot;
    };

    template <class Value>
    bool Place(Value&& value) {
        if (open.empty()) root = Json(std::forward<Value>(value));
        else if (open.back().items) open.back().items->emplace_back(std::forward<Value>(value));
        else *open.back().slot = Json(std::forward<Value>(value));
        return true;
    }

    Json& root;
    std::vector<Open> open;
    // A deque, so that the builders of open objects stay put when a deeper one is added.
    std::deque<JsonObjectBuilder> objects;
    std::size_t openObjects = 0;
    std::string error;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error, int maxDepth) {
    const Shape shape = ScanShape(text);
    if (shape.depth > maxDepth) {
        if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        if (shape.widestObjectCommas < LIBRARY_MEMBERS) return Json::parse(text.begin(), text.end());
        std::optional<Json> parsed(std::in_place);
        TreeBuilder builder(*parsed);
        if (Json::sax_parse(text.begin(), text.end(), &builder)) return parsed;
        if (error) *error = builder.Error();
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json& JsonObjectBuilder::operator[](std::string key) {
    if (index.empty()) {
        for (auto& member : members)
            if (member.first == key) return member.second;
        members.emplace_back(std::move(key), nullptr);
        if (members.size() > SCANNED_MEMBERS) Grow();
        return members.back().second;
    }
    const std::size_t hash = HashKey(key);
    const std::size_t mask = index.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot slot = index[at];
        if (slot.number == 0) {
            members.emplace_back(std::move(key), nullptr);
            index[at] = {hash, members.size()};
            if (2 * members.size() > index.size()) Grow();
            return members.back().second;
        }
        auto& member = members[slot.number - 1];
        if (slot.hash == hash && member.first == key) return member.second;
    }
}

Json JsonObjectBuilder::Build() {
    Json object = Json::object();
    auto& target = object.get_ref<Json::object_t&>();
    target.reserve(members.size());
    // Appended to the underlying vector: the keys are known to be distinct, so ordered_map's own
    // search on every insertion is skipped.
    for (auto& [key, value] : members) target.emplace_back(std::move(key), std::move(value));
    members.clear();
    index.clear();
    return object;
}

void JsonObjectBuilder::Insert(std::vector<Slot>& table, Slot slot) {
    const std::size_t mask = table.size() - 1;
    std::size_t at = slot.hash & mask;
    while (table[at].number != 0) at = (at + 1) & mask;
    table[at] = slot;
}

void JsonObjectBuilder::Grow() {
    std::vector<Slot> table(index.empty() ? 64 : 2 * index.size());
    if (index.empty()) {
        for (std::size_t number = 1; number <= members.size(); ++number)
            Insert(table, {HashKey(members[number - 1].first), number});
    } else {
        for (const Slot& slot : index)
            if (slot.number != 0) Insert(table, slot);
    }
    index = std::move(table);
}

}  // namespace engine
