/*
 * Keeps a list of fingers that lives across frames and turns its changes into signals. Update
 * drops the fingers lifted in the previous call, creates or moves one for each touch, and then
 * raises the signals. Tap and swipe are told apart at the lift, from where and when the finger
 * came down.
 */
#include "engine/input/Gestures.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// Takes x and y from the camera's world point and z from the camera's own z plus distance: a
// camera at z -10 with distance 10 gives z 0. Without a camera the result stays in screen pixels.
Vec3 Project(Vec2 screen, float distance, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) return {screen.x, screen.y, distance};
    Vec3 p = camera->ScreenToWorldPoint(screen);
    return {p.x, p.y, camera->object()->transform.position().z + distance};
}
}  // namespace

Vec3 Finger::GetWorldPosition(float distance, const Camera* camera) const { return Project(screenPosition, distance, camera); }

Vec3 Finger::GetStartWorldPosition(float distance, const Camera* camera) const { return Project(startScreenPosition, distance, camera); }

// On a 720-pixel-high screen this gives 50 * 720 / 1080, about 33 pixels.
float Gestures::SwipeThresholdPixels(int screenHeight) { return SWIPE_MIN_REFERENCE_PIXELS * static_cast<float>(screenHeight) / REFERENCE_SCREEN_HEIGHT; }

void Gestures::Update(const std::vector<Touch>& touches, int64_t nowMicros, const std::vector<int>& beganOverGui) {
    // A lifted finger stays listed until the next call, so code running later in its last frame
    // still finds it.
    std::erase_if(_fingers, [](const Finger& f) { return f.up; });
    Camera* cam = Camera::Main();
    auto world = [cam](Vec2 s) { return cam ? cam->ScreenToWorldPoint(s) : Vec3{s.x, s.y, 0}; };
    for (const Touch& t : touches) {
        auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.index == t.fingerId; });
        if (t.phase == TouchPhase::Began || it == _fingers.end()) {
            Finger f;
            f.index = t.fingerId;
            f.screenPosition = f.lastScreenPosition = f.startScreenPosition = t.position;
            f.startMicros = t.startMicros;
            f.startWorldPosition = world(t.startPosition);
            f.startedOverGui = std::find(beganOverGui.begin(), beganOverGui.end(), t.fingerId) != beganOverGui.end();
            f.down = true;
            if (it != _fingers.end()) *it = f;
            else _fingers.push_back(f);
            // push_back may have moved the storage, so the old iterator can't be used.
            it = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& g) { return g.index == t.fingerId; });
        } else {
            it->down = false;
            it->lastScreenPosition = it->screenPosition;
            it->screenPosition = t.position;
        }
        it->worldPosition = world(it->screenPosition);
        it->age = static_cast<float>(nowMicros - it->startMicros) / 1e6f;
        it->up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }
    // Events go out after every finger is updated; handlers may read the whole set.
    const float threshold = SwipeThresholdPixels(Runtime::HasCurrent() ? Runtime::Current().screenHeight() : 1080);
    // Handlers get references into this copy, which dies when Update returns; they must copy a
    // Finger to keep it.
    std::vector<Finger> snapshot = _fingers;
    for (const Finger& f : snapshot) {
        if (f.down) fingerDown.Raise(f);
        if (!f.up) fingerSet.Raise(f);
        if (!f.up) continue;
        fingerUp.Raise(f);
        bool quick = nowMicros - f.startMicros <= SWIPE_MAX_MICROS;
        const Touch* t = nullptr;
        for (const Touch& x : touches)
            if (x.fingerId == f.index) t = &x;
        // A canceled touch still raises fingerUp, but neither tap nor swipe.
        if (!quick || !t || t->phase == TouchPhase::Canceled) continue;
        if (f.swipeScreenDelta().Length() >= threshold) fingerSwipe.Raise(f);
        else fingerTap.Raise(f);
    }
}

}  // namespace engine
