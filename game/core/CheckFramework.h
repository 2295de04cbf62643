#pragma once
// CheckFramework: a guard in every content scene. A content scene started on its own (without
// SceneNames::Init loaded) replaces itself with SceneNames::Init, so the game always starts through
// the full start-up chain.

#include "engine/core/Component.h"

class CheckFramework : public engine::Component {
public:
    void Awake() override;
    const char* TypeName() const override { return "CheckFramework"; }
};
