#pragma once
// OrderedMap: a map that keeps its keys in the order they were first inserted, as the
// configuration's tables keep the order of their files. Assigning to an existing key replaces
// the value in place.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <class V, class K = std::string>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    // The value under `key`, inserted default-made at the end when missing.
    V& operator[](const K& key) {
        auto [it, fresh] = _index.try_emplace(key, _entries.size());
        if (fresh) _entries.emplace_back(key, V{});
        return _entries[it->second].second;
    }
    // The value under `key`, or null.
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    bool Contains(const K& key) const { return _index.count(key) > 0; }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); _index.clear(); }
    // The keys in insertion order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(_entries.size());
        for (auto& e : _entries) keys.push_back(e.first);
        return keys;
    }

    // Iteration over (key, value) pairs in insertion order; keys are not to be changed.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<K, size_t> _index;
};
