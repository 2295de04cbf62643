/*
 * Collects raw input in a queue and turns it, once per frame, into a consistent set of touches
 * that drives pointer handlers and gestures. SDL events and injected ones share that queue, and
 * ApplyEvents alone changes the touches, so code that queues input during a frame can't disturb
 * the touches being routed. RoutePointers then keeps a record per pressed finger that links its
 * press, drag and release to the objects that took them. The gestures come last because they need
 * to know which fingers the routing found to have begun over the interface.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {

// Without a main camera the screen point itself serves as the world point, with z 0.
Vec3 WorldPointOf(Vec2 screen) {
    Camera* cam = Camera::Main();
    return cam ? cam->ScreenToWorldPoint(screen) : Vec3{screen.x, screen.y, 0};
}

// The first object from `start` up the parents with an active handler of type H.
template <class H>
Object* HandlerObject(Object* start) {
    // The search includes `start` itself, and a null start finds nothing. Disabled handlers are
    // passed over, so an object holding nothing but those lets the event climb on to its parent.
    for (Object* o = start; o; o = o->parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return o;
        }
    }
    return nullptr;
}

// Calls `fn` on every active handler of type H on `target` itself.
template <class H, class Fn>
void Execute(Object* target, Fn fn) {
    if (!target) return;
    // The handlers are gathered before the first call, because a handler may add or remove
    // components and upset a walk by index.
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < target->ComponentCount(); ++i) {
        Component* c = target->GetComponentAt(i);
        if (dynamic_cast<H*>(c)) handlers.emplace_back(c);
    }
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        // Checked again right before the call: an earlier handler in this list may have destroyed
        // or disabled this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        InvokeGuarded(*c, "OnPointer", [&] { fn(*dynamic_cast<H*>(c)); });
    }
}

// Bubbles from `start` to the first object handling H and calls its handlers; returns it.
template <class H, class Fn>
Object* ExecuteHierarchy(Object* start, Fn fn) {
    Object* target = HandlerObject<H>(start);
    Execute<H>(target, fn);
    return target;
}

}  // namespace

RH_ENUM_DEFINE(TouchPhase, TOUCH_PHASE_VALUES)

// Pointer bookkeeping of one finger from press to release.
struct InputSystem::PointerState {
    int fingerId = 0;
    // The object that took the press, or the nearest one with a click handler when nothing handled
    // the press.
    Ref<Object> press;  // receives up; click when released over the same click handler
    // Found separately from the press, so it may be another object, such as a scrolling parent
    // around a button.
    Ref<Object> drag;
    bool hadPress = false;
    bool dragging = false;
    // Cleared when a drag of another object takes over the pointer; the release then sends no
    // click.
    bool eligibleForClick = true;
    Vec2 pressPosition;
};

InputSystem::InputSystem(Runtime& runtime, EventSource source) : _runtime(runtime), _source(source) {
    // Remembers the system that was current, so the destructor can put it back. Nested systems
    // should therefore be destroyed in reverse order of creation.
    _previous = _runtime.Service<InputSystem>();
    _runtime.SetService<InputSystem>(this);
    _hook = _runtime.AddHook(Phase::Input, [this](float) { Update(); });
}

InputSystem::~InputSystem() {
    // `_runtime` may refer to a destroyed object here, so it is compared by address and not used
    // before this check passes.
    if (!Runtime::HasCurrent() || &Runtime::Current() != &_runtime) return;  // its runtime is gone
    _runtime.RemoveHook(_hook);
    if (_runtime.Service<InputSystem>() == this) _runtime.SetService<InputSystem>(_previous);
}

// The pointer leads into `_touches` and is good until the next ApplyEvents, which erases and adds
// elements.
const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : _touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::Queue(RawKind kind, int fingerId, Vec2 point) { _queue.push_back({kind, fingerId, point}); }

void InputSystem::InjectTouchDown(int fingerId, Vec2 p) { Queue(RawKind::Down, fingerId, p); }
void InputSystem::InjectTouchMove(int fingerId, Vec2 p) { Queue(RawKind::Move, fingerId, p); }
void InputSystem::InjectTouchUp(int fingerId, Vec2 p) { Queue(RawKind::Up, fingerId, p); }
void InputSystem::InjectTouchCancel(int fingerId) { Queue(RawKind::Cancel, fingerId, {}); }
void InputSystem::InjectBackKey() { Queue(RawKind::Back, 0, {}); }

// Maps SDL's pair of device and finger to a small id. Ids are reused: with 1 and 2 down, lifting 1
// makes the next new finger 1 again. A motion or lift of an unknown finger passes create as false
// and gets -1, which the caller drops.
int InputSystem::FingerIdForSdl(int64_t touchId, int64_t fingerId, bool create) {
    for (auto& f : _sdlFingers)
        if (f.touchId == touchId && f.fingerId == fingerId) return f.id;
    if (!create) return -1;
    int id = 1;  // the lowest id no SDL finger holds
    while (std::any_of(_sdlFingers.begin(), _sdlFingers.end(), [id](auto& f) { return f.id == id; })) ++id;
    _sdlFingers.push_back({touchId, fingerId, id});
    return id;
}

void InputSystem::ReleaseSdlFinger(int id) {
    std::erase_if(_sdlFingers, [id](auto& f) { return f.id == id; });
}

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
    const float w = static_cast<float>(_runtime.screenWidth());
    const float h = static_cast<float>(_runtime.screenHeight());
    switch (e.type) {
        case SDL_QUIT: quitRequested.Raise(); break;
        case SDL_KEYDOWN:
            // A held key repeats its key-down event; skipping repeats keeps one press from
            // counting as several.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Queue(RawKind::Back, 0, {});
            else if (e.key.keysym.sym == SDLK_F11) fullscreenToggleRequested.Raise();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) windowResized.Raise(e.window.data1, e.window.data2);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                for (const Touch& t : _touches) Queue(RawKind::Cancel, t.fingerId, {});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // SDL counts y from the top, so it is flipped: on a 1080-pixel-high screen, y 100
            // becomes 980.
            Queue(e.type == SDL_MOUSEBUTTONDOWN ? RawKind::Down : RawKind::Up, 0, {static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is hovering and belongs to no finger.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
            Queue(RawKind::Move, 0, {static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse is finger 0 already
            int id = FingerIdForSdl(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            // SDL gives finger positions as fractions of the window: (0.25, 0.25) on 1920 by 1080
            // becomes (480, 810).
            Vec2 p{e.tfinger.x * w, (1.0f - e.tfinger.y) * h};
            RawKind kind = e.type == SDL_FINGERDOWN ? RawKind::Down : e.type == SDL_FINGERUP ? RawKind::Up : RawKind::Move;
            Queue(kind, id, p);
            // The id is free at once although the lift is still queued. If a new finger takes it
            // within the same frame, ApplyEvents holds its press back until the old touch has
            // left.
            if (kind == RawKind::Up) ReleaseSdlFinger(id);
            break;
        }
        default: break;
    }
}

// Gives each finger at most one of Began and the two ending phases per frame, by putting events
// that come too early back in the queue. Down, Up, Down of one finger arriving together become
// Began in this frame, Ended in the next and Began again in the third.
void InputSystem::ApplyEvents() {
    // Lifted fingers leave; the others start the frame at rest.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Runs parallel to `_touches`: both grow together below and nothing is erased in between, so
    // one index fits both.
    std::vector<Vec2> previous;
    for (Touch& t : _touches) {
        previous.push_back(t.position);
        t.phase = TouchPhase::Stationary;
    }
    _backDown = false;
    // Taking the queue out leaves an empty one to collect the deferred events, which stay ahead of
    // whatever arrives before the next frame.
    auto events = std::move(_queue);
    _queue.clear();
    std::vector<int> deferred;  // fingers whose remaining events wait for the next frame
    for (const RawEvent& e : events) {
        if (e.kind == RawKind::Back) {
            _backDown = true;
            continue;
        }
        // Once one event of a finger is deferred, its later ones must follow, or a move or press
        // could overtake the lift it came after.
        if (std::find(deferred.begin(), deferred.end(), e.fingerId) != deferred.end()) {
            _queue.push_back(e);
            continue;
        }
        auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        Touch* t = it == _touches.end() ? nullptr : &*it;
        if (t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) {
            deferred.push_back(e.fingerId);  // a new touch of a finger lifted this frame
            _queue.push_back(e);
            continue;
        }
        switch (e.kind) {
            case RawKind::Down:
                if (t) {
                    // Phase, start point and start time stay as they were, so no second press is
                    // reported.
                    t->position = e.point;  // a missed lift: the finger is still down
                    break;
                }
                // The start time is the runtime's clock when the event is applied, not when it
                // arrived.
                _touches.push_back({e.fingerId, TouchPhase::Began, e.point, e.point, {}, _runtime.unscaledTimeMicros()});
                previous.push_back(e.point);
                break;
            case RawKind::Move:
                if (t) t->position = e.point;
                break;
            case RawKind::Up:
            case RawKind::Cancel:
                if (!t) break;
                if (t->phase == TouchPhase::Began) {  // keep it down for this frame
                    deferred.push_back(e.fingerId);
                    _queue.push_back(e);
                    break;
                }
                // A cancel carries no point, so the touch ends at its last known position.
                if (e.kind == RawKind::Up) t->position = e.point;
                t->phase = e.kind == RawKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                break;
            case RawKind::Back: break;
        }
    }
    for (size_t i = 0; i < _touches.size(); ++i) {
        Touch& t = _touches[i];
        // Compares with the position at the start of the frame, so several moves add up: from x 10
        // to 15 and then 30 gives a delta of 20.
        t.deltaPosition = t.phase == TouchPhase::Began ? Vec2{} : t.position - previous[i];
        // Began and the ending phases are kept even when the finger moved; a finger that returned
        // to its old position stays Stationary.
        if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vec2{}) t.phase = TouchPhase::Moved;
    }
}

Object* InputSystem::PointerTargetAt(Vec2 screen, bool* overUi) const {
    if (overUi) *overUi = false;
    if (_uiRaycaster) {
        if (Object* ui = _uiRaycaster(screen)) {
            if (overUi) *overUi = true;
            return ui;
        }
    }
    // Without a camera the point would still be in pixels and mean nothing to the physics world.
    if (!Camera::Main()) return nullptr;
    Collider2D* hit = Physics2D::OverlapPoint(WorldPointOf(screen).xy());
    return hit ? hit->object() : nullptr;
}

// Runs one finger at a time through press, drag and release. `beganOverGui` receives the ids of
// fingers whose press hit an interface element, whether or not a handler took it.
void InputSystem::RoutePointers(std::vector<int>& beganOverGui) {
    for (const Touch& t : _touches) {
        auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](auto& p) { return p->fingerId == t.fingerId; });
        PointerEventData ev;
        ev.pointerId = t.fingerId;
        ev.position = t.position;
        ev.pressPosition = t.startPosition;
        ev.delta = t.deltaPosition;
        ev.worldPosition = WorldPointOf(t.position);
        if (t.phase == TouchPhase::Began) {
            bool overUi = false;
            Object* hit = PointerTargetAt(t.position, &overUi);
            if (overUi) beganOverGui.push_back(t.fingerId);
            auto state = std::make_unique<PointerState>();
            state->fingerId = t.fingerId;
            state->pressPosition = t.position;
            ev.pointerCurrent = hit;
            Object* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(ev); });
            // Lets an object that handles clicks but not presses be clicked. If a child handles
            // the press, the press is the child's, and a click handler on its parent is not
            // called.
            if (!press) press = HandlerObject<IPointerClickHandler>(hit);
            state->press = press;
            state->hadPress = press != nullptr;
            state->drag = HandlerObject<IDragHandler>(hit);
            // A record left over from an earlier press of the same finger is replaced, keeping one
            // per finger.
            if (it != _pointers.end()) *it = std::move(state);
            else _pointers.push_back(std::move(state));
            continue;
        }
        // No press was routed for this finger, so there is nothing to drag or release.
        if (it == _pointers.end()) continue;
        PointerState& s = **it;
        ev.pointerPress = s.press.Get();
        ev.dragging = s.dragging;
        if (t.phase == TouchPhase::Moved && s.drag) {
            // Measured from the press point, not per frame: moves of 6 and then 5 pixels in one
            // direction make 11 and start the drag in the second frame, which sends OnDrag too.
            if (!s.dragging && Vec2::Distance(t.position, s.pressPosition) >= DRAG_THRESHOLD_PIXELS) {
                ev.dragging = s.dragging = true;
                Execute<IBeginDragHandler>(s.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(ev); });
                // If press and drag are the same object, the press goes on, and a release over it
                // still clicks after the drag.
                if (s.press.Get() != s.drag.Get()) {  // a drag of something else ends the press
                    Execute<IPointerUpHandler>(s.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(ev); });
                    s.eligibleForClick = false;
                    s.press.Reset();
                    // The early OnPointerUp has been sent; this keeps the release from sending
                    // another.
                    s.hadPress = false;
                }
            }
            if (s.dragging) Execute<IDragHandler>(s.drag.Get(), [&](IDragHandler& h) { h.OnDrag(ev); });
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Object* press = s.press.Get();
            if (s.hadPress) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(ev); });
            if (t.phase == TouchPhase::Ended && s.eligibleForClick && press) {
                Object* over = PointerTargetAt(t.position);
                ev.pointerCurrent = over;
                // Compares the nearest click handler and not the hit itself, so pressing one child
                // of a button and releasing over another still clicks.
                if (HandlerObject<IPointerClickHandler>(over) == press)
                    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(ev); });
            }
            // Sent on a cancel too, so a begun drag gets its end as long as the object exists.
            if (s.dragging) Execute<IEndDragHandler>(s.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(ev); });
            _pointers.erase(std::find_if(_pointers.begin(), _pointers.end(), [&](auto& p) { return p->fingerId == t.fingerId; }));
        }
    }
}

// Back presses are raised before pointers and gestures, and several in one frame raise the signal
// once.
void InputSystem::Update() {
    if (_source == EventSource::Sdl) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleSdlEvent(e);
    }
    ApplyEvents();
    if (_backDown) backKeyPressed.Raise();
    std::vector<int> beganOverGui;
    RoutePointers(beganOverGui);
    _gestures.Update(_touches, _runtime.unscaledTimeMicros(), beganOverGui);
}

namespace Input {
InputSystem* System() { return Runtime::CurrentService<InputSystem>(); }
int touchCount() { return System() ? System()->touchCount() : 0; }
Touch GetTouch(int index) {
    InputSystem* in = System();
    // The default touch returned here reads as finger 0 in phase Began, so callers should check
    // touchCount first.
    if (!in || index < 0 || index >= in->touchCount()) return {};
    return in->touches()[static_cast<size_t>(index)];
}
bool backKeyDown() { return System() && System()->backKeyDown(); }
}  // namespace Input

}  // namespace engine
