#pragma once
// GameRoot: the component of the root object of SceneNames::Init. When created it sets the target
// frame rate and makes the application context, which lives as long as this object.

#include <memory>

#include "engine/core/Component.h"

class GameContext;

class GameRoot : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    GameRoot();
    ~GameRoot() override;

    void Awake() override;
    void OnDestroy() override;

    // The context, once created.
    GameContext* context() const { return _context.get(); }

private:
    std::unique_ptr<GameContext> _context;
};
