#pragma once
// InputSystem: turns SDL events (or injected ones) into this frame's touches, the back key,
// pointer events on interface elements and 2D colliders, and gestures. It runs in
// Phase::Input: it pumps SDL's queue (SDL_PollEvent), applies the events in arrival order,
// routes pointers, then updates the gestures, so everything after it in the frame sees the
// same state.
//
// Screen points are pixels with the origin at the bottom-left and y up. The mouse's left button
// is finger 0 (SDL's mouse events synthesized from touches are ignored, as are touches
// synthesized from the mouse); touch fingers get ids from 1. Escape and the Android back key
// are the back key. A finger that comes down and goes up between two frames is seen down in
// one frame and up in the next, so no tap is lost.
//
// One input system is current at a time (the driver makes one; tests make their own).

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/input/Gestures.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

class Object;
class Runtime;

// Where events come from: SDL's queue plus injections, or injections only (tests).
enum class EventSource { Sdl, InjectedOnly };

class InputSystem {
public:
    // Pixels a pressed pointer must travel before a drag begins.
    static constexpr float DRAG_THRESHOLD_PIXELS = 10;

    explicit InputSystem(Runtime& runtime, EventSource source = EventSource::Sdl);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // --- this frame
    const std::vector<Touch>& touches() const { return _touches; }
    int touchCount() const { return static_cast<int>(_touches.size()); }
    // The touch of `fingerId` this frame, or null.
    const Touch* FindTouch(int fingerId) const;
    // True in the frame the back key went down.
    bool backKeyDown() const { return _backDown; }
    Gestures& gestures() { return _gestures; }

    // --- injection: queued like SDL events and applied at the next Phase::Input
    void InjectTouchDown(int fingerId, Vec2 screenPoint);
    void InjectTouchMove(int fingerId, Vec2 screenPoint);
    void InjectTouchUp(int fingerId, Vec2 screenPoint);
    void InjectTouchCancel(int fingerId);
    void InjectBackKey();
    // Translates one SDL event (also used for events pushed by tests).
    void HandleSdlEvent(const SDL_Event& event);

    // --- notifications for the runner, raised while events are pumped
    Signal<> quitRequested;
    Signal<int, int> windowResized;
    Signal<> fullscreenToggleRequested;
    // Raised in Phase::Input of the frame the back key went down.
    Signal<> backKeyPressed;

    // --- pointer routing
    // Returns the front-most interface element under a screen point, or null. While it
    // returns an element, that element takes the pointer and colliders are not asked.
    using UiRaycaster = std::function<Object*(Vec2 screenPoint)>;
    void SetUiRaycaster(UiRaycaster raycaster) { _uiRaycaster = std::move(raycaster); }
    // What is under a screen point for pointers: the interface element, else the object of the
    // front-most 2D collider under it through the main camera, else null.
    Object* PointerTargetAt(Vec2 screenPoint, bool* overUi = nullptr) const;

    // Runs the input phase of one frame (the hook calls it).
    void Update();

private:
    enum class RawKind { Down, Move, Up, Cancel, Back };
    struct RawEvent { RawKind kind; int fingerId; Vec2 point; };
    struct PointerState;
    void Queue(RawKind kind, int fingerId, Vec2 point);
    void ApplyEvents();
    void RoutePointers(std::vector<int>& beganOverGui);
    int FingerIdForSdl(int64_t touchId, int64_t fingerId, bool create);
    void ReleaseSdlFinger(int id);

    Runtime& _runtime;
    EventSource _source;
    int _hook = 0;
    InputSystem* _previous = nullptr;
    std::vector<RawEvent> _queue;
    std::vector<Touch> _touches;
    bool _backDown = false;
    Gestures _gestures;
    UiRaycaster _uiRaycaster;
    std::vector<std::unique_ptr<PointerState>> _pointers;
    struct SdlFinger { int64_t touchId; int64_t fingerId; int id; };
    std::vector<SdlFinger> _sdlFingers;
};

// Shorthands for the current input system; safe (nothing down) when there is none.
namespace Input {
// The input system of the current runtime, or null when there is none (components that
// disconnect in OnDisable check it: scenes may unload after the input system is gone).
InputSystem* System();
int touchCount();
// The touch at `index` of this frame (0 .. touchCount() - 1).
Touch GetTouch(int index);
bool backKeyDown();
}  // namespace Input

}  // namespace engine
