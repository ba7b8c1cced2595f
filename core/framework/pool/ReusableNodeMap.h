#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A hash map whose erased nodes are kept and reused by later inserts, so a map that
// keeps returning to the same size allocates nothing once it has been that large
// (the pools' lookups: one entry in, one out, per spawn and release).
template <typename Key, typename Value, typename Hash = std::hash<Key>> class ReusableNodeMap {
    using Map = std::unordered_map<Key, Value, Hash>;

public:
    ReusableNodeMap() = default;
    ReusableNodeMap(const ReusableNodeMap&) = delete;
    ReusableNodeMap& operator=(const ReusableNodeMap&) = delete;
    ReusableNodeMap(ReusableNodeMap&&) noexcept = default;
    ReusableNodeMap& operator=(ReusableNodeMap&&) noexcept = default;

    Value* Find(const Key& key) {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    }
    bool Contains(const Key& key) const { return entries.contains(key); }
    std::size_t Count() const { return entries.size(); }

    // Enters or replaces the value of `key`.
    void Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        if (spare.empty()) {
            entries.emplace(key, std::move(value));
            return;
        }
        typename Map::node_type node = std::move(spare.back());
        spare.pop_back();
        node.key() = key;
        node.mapped() = std::move(value);
        entries.insert(std::move(node));
    }

    // Removes `key`; returns whether it was there.
    bool Erase(const Key& key) {
        const auto found = entries.find(key);
        if (found == entries.end()) {
            return false;
        }
        typename Map::node_type node = entries.extract(found);
        // The key's value is dropped now (a handle would otherwise keep its object alive).
        node.key() = Key();
        node.mapped() = Value();
        spare.push_back(std::move(node));
        return true;
    }

    // Removes every entry for which `remove(key, value)` is true.
    template <typename Predicate> void EraseIf(Predicate remove) {
        std::vector<Key> doomed;
        for (const auto& [key, value] : entries) {
            if (remove(key, value)) {
                doomed.push_back(key);
            }
        }
        for (const Key& key : doomed) {
            Erase(key);
        }
    }

    void Clear() {
        entries.clear();
        spare.clear();
    }

    // Room for `count` entries, their nodes made now: up to that many, Set allocates nothing.
    void Reserve(std::size_t count) {
        entries.reserve(count);
        spare.reserve(count);
        while (entries.size() + spare.size() < count) {
            const auto [blank, isNew] = entries.try_emplace(Key());
            if (!isNew) {
                return; // the blank key is an entry: later nodes are made as entries come
            }
            spare.push_back(entries.extract(blank));
        }
    }

private:
    Map entries;
    std::vector<typename Map::node_type> spare;
};

} // namespace game
