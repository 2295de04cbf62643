#include "game/core/Singleton.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct Entry {
    void* instance = nullptr;
    void (*deleter)(void*) = nullptr;
    uint64_t order = 0;  // creation order, for ResetAll
};

struct Registry {
    std::unordered_map<std::type_index, Entry> entries;
    uint64_t nextOrder = 0;
};

Registry& TheRegistry() {
    // Never destroyed: instances live until ResetAll, not into the static destruction of the
    // process, where the services they use may already be gone.
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

void* Singleton::Find(std::type_index type) {
    auto& entries = TheRegistry().entries;
    auto it = entries.find(type);
    return it == entries.end() ? nullptr : it->second.instance;
}

void* Singleton::Adopt(std::type_index type, void* instance, Deleter deleter) {
    Registry& r = TheRegistry();
    auto [it, fresh] = r.entries.try_emplace(type, Entry{instance, deleter, r.nextOrder});
    if (!fresh) {
        // The constructor registered an instance of its own type meanwhile; that one stays.
        deleter(instance);
        return it->second.instance;
    }
    ++r.nextOrder;
    return instance;
}

void Singleton::Forget(std::type_index type) {
    auto& entries = TheRegistry().entries;
    auto it = entries.find(type);
    if (it == entries.end()) return;
    Entry entry = it->second;
    entries.erase(it);
    // Deleted after it left the map, so a destructor may use the registry.
    entry.deleter(entry.instance);
}

void Singleton::ResetAll() {
    std::vector<Entry> all;
    for (auto& [type, entry] : TheRegistry().entries) all.push_back(entry);
    TheRegistry().entries.clear();
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.order > b.order; });
    for (const Entry& e : all) e.deleter(e.instance);
}
