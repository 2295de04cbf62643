/*
 * Recycles copies through a stack of references that can go dead while parked. Get pops until it
 * meets a live copy and builds a new one only when the stack runs out; Return switches a copy off
 * and pushes it back. Both finish by refreshing the count in the object's name.
 */
#include "game/core/PrefabInstancePool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Quillmoss::Shared::Pool {

engine::Object* PrefabInstancePool::Get() {
    engine::Object* instance = nullptr;
    while (!instance && !_pool.empty()) {
        // A parked copy destroyed from outside is skipped.
        engine::Object* top = _pool.back().Get();
        _pool.pop_back();
        // With A below a dying B on the stack, B is dropped for good and A is handed out.
        if (top && !top->IsDestroying()) instance = top;
    }
    if (!instance) {
        instance = engine::Instantiate(prefab, object());
        if (!instance) {
            engine::Log::Error("[PrefabInstancePool::Get] No template to make a copy from on '{0}'", object()->Path());
            return nullptr;
        }
        // Raised for new copies only; a recycled one leaves Get without any signal.
        onInstantiate.Raise(instance);
    }
    UpdateName();
    return instance;
}

void PrefabInstancePool::Return(engine::Object* instance) {
    if (!instance) {
        engine::Log::Warning("[PrefabInstancePool::Return] Nothing to return to '{0}'", object()->Path());
        return;
    }
    bool parked = std::any_of(_pool.begin(), _pool.end(), [instance](const engine::Ref<engine::Object>& r) { return r == instance; });
    if (parked) {
        // Parking it twice would hand the same copy out twice.
        engine::Log::Warning("[PrefabInstancePool::Return] '{0}' is already in the pool", instance->name);
        return;
    }
    instance->SetParent(object());
    instance->transform.SetLocalPosition({0, 0, 0});
    instance->SetActive(false);
    onReturn.Raise(instance);
    // Pushed after the listeners ran, so a Get made from onReturn cannot hand out this same copy.
    _pool.emplace_back(instance);
    UpdateName();
}

void PrefabInstancePool::UpdateName() {
    if (shouldUpdateName) object()->name = engine::FormatMessage("PrefabInstancePool (Pooled:{0})", {engine::MakeLogArg(_pool.size())});
}

}  // namespace Quillmoss::Shared::Pool
