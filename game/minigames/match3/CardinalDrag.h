#pragma once
// CardinalDrag: turns a finger's drag that starts on a direct child of its object into one swipe
// up, right, down or left. The swipe is raised once the finger has moved `dragThreshold` local
// units from where it came down; one touch raises at most one swipe.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Object;
struct Finger;
}  // namespace engine

class CardinalDrag : public engine::Component {
public:
    // The four directions in the order a tie is decided: the earlier wins.
    static constexpr engine::Vec3 DIRECTIONS[4] = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};

    // Raised with the touched object and a unit direction.
    engine::Signal<engine::Object*, engine::Vec3> OnDragInDirection;
    // Distance in the board's local units the finger travels before the swipe counts.
    float dragThreshold = 0.25f;

    // The direction of DIRECTIONS nearest to `delta` (a non-zero vector); ties go to the earlier.
    static engine::Vec3 NearestDirection(engine::Vec2 delta);
    // True while a finger that came down on a child is tracked.
    bool isTracking() const { return _fingerIndex >= 0; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;
    const char* TypeName() const override { return "CardinalDrag"; }

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void Forget();

    engine::Connection _onFingerDown;
    engine::Connection _onFingerUp;
    int _fingerIndex = -1;
    engine::Ref<engine::Object> _touched;
    engine::Vec2 _startLocal;
};
