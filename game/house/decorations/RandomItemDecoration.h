#pragma once
// RandomItemDecoration: a place that shows one of several things (a cup, a vase, a book ...),
// chosen anew on each visit: exactly one of its items is active.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

class RandomItemDecoration : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> items;

    // The index of the item shown (-1 before it is created or with no items).
    int chosen() const { return _chosen; }

    void Awake() override;
    const char* TypeName() const override { return "RandomItemDecoration"; }
    // "item=<name>".
    std::string DebugText() const override;

private:
    int _chosen = -1;
};
