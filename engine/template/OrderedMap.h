#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A table keyed by name that keeps the order its entries were written in (a JSON object read
// member by member); readers that walk it see the file's order. A key written twice keeps its
// first place and its last value, as JSON objects do.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    const Entry& operator[](size_t index) const { return entries[index]; }

    const V* Find(std::string_view key) const {
        for (const auto& [name, value] : entries)
            if (name == key) return &value;
        return nullptr;
    }
    void Set(std::string key, V value) {
        for (auto& [name, existing] : entries) {
            if (name != key) continue;
            existing = std::move(value);
            return;
        }
        entries.emplace_back(std::move(key), std::move(value));
    }
    // Adds an entry whose key the caller knows to be new (a member of a parsed JSON object).
    void Append(std::string key, V value) { entries.emplace_back(std::move(key), std::move(value)); }
    void Clear() { entries.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace engine
