#pragma once
// PrefabInstancePool: reusable copies of one template. Get hands out a pooled copy (still
// inactive: the caller activates it) or builds a new one; Return parks a copy under the pool's
// object, deactivated, for the next Get. Objects the pool never made are taken over all the same.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace Quillmoss::Shared::Pool {

class PrefabInstancePool : public engine::Component {
public:
    // The template new copies are built from; they are made as children of the pool's object,
    // so they stay in the pool's scene.
    engine::Prefab prefab;
    // Names the pool's object "PrefabInstancePool (Pooled:N)" after every Get and Return.
    bool shouldUpdateName = true;
    // Raised with each copy newly built from the template.
    engine::Signal<engine::Object*> onInstantiate;
    // Raised with each copy given back, once it is parked and deactivated.
    engine::Signal<engine::Object*> onReturn;

    // The newest parked copy, or a new copy of `prefab` when none is parked; null (and an
    // error line) when there is no template.
    engine::Object* Get();
    // Parks `instance` under the pool's object at the local origin, deactivated.
    void Return(engine::Object* instance);
    // Number of parked copies.
    size_t PooledCount() const { return _pool.size(); }

private:
    void UpdateName();
    // A stack: the copy returned last is handed out first.
    std::vector<engine::Ref<engine::Object>> _pool;
};

}  // namespace Quillmoss::Shared::Pool
