// Touches frame by frame, the mouse and SDL's events, the back key, and pointer events routed
// to interface elements first and to the front-most 2D collider otherwise.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"

using namespace engine;

namespace {

// Checks InputSystem from both of its ends: touches injected by the test, and events pushed into
// SDL's queue. Each test queues input, steps the runtime by a frame and then reads the touch list,
// the signals or a log, because input becomes visible only with the frame. The pointer tests add a
// camera and boxes to the injected fixture and let recorder components write down what reaches
// them. The SDL tests create their InputSystem in the test body, after SetUp has started SDL's
// event subsystem.
std::string Phases(const InputSystem& in) {
    std::string s;
    for (const Touch& t : in.touches()) {
        if (!s.empty()) s += ' ';
        s += std::to_string(t.fingerId);
        s += ':';
        s += EnumName(t.phase);
    }
    return s;
}

// The input system refers to the runtime, so the runtime is declared first and destroyed last.
struct InputTest : ::testing::Test {
    Runtime runtime;
    InputSystem input{runtime, EventSource::InjectedOnly};
};

TEST_F(InputTest, TouchPhasesFrameByFrame) {
    // One frame of the script: inject runs before the step, then phases describes all touches and
    // delta only the first one in the list.
    struct Step {
        const char* action;
        std::function<void(InputSystem&)> inject;
        const char* phases;
        Vec2 delta;
    };
    // The rows run in order on one InputSystem and each starts from the touches the row before
    // left behind, so a row can't be moved or removed alone. Several moves in one frame merge into
    // one Moved. A touch shows only one phase per frame: a down and up together give Began and
    // then Ended a frame later, and an up followed by a down with the same id gives Ended first
    // and Began in the next frame.
    const Step steps[] = {
        {"down", [](InputSystem& in) { in.InjectTouchDown(1, {100, 100}); }, "1:Began", {0, 0}},
        {"rest", [](InputSystem&) {}, "1:Stationary", {0, 0}},
        {"move", [](InputSystem& in) { in.InjectTouchMove(1, {110, 95}); }, "1:Moved", {10, -5}},
        {"move to the same point", [](InputSystem& in) { in.InjectTouchMove(1, {110, 95}); }, "1:Stationary", {0, 0}},
        {"second finger", [](InputSystem& in) { in.InjectTouchDown(2, {300, 300}); }, "1:Stationary 2:Began", {0, 0}},
        {"lift first, two moves", [](InputSystem& in) { in.InjectTouchUp(1, {120, 95}); in.InjectTouchMove(2, {301, 300}); in.InjectTouchMove(2, {305, 300}); }, "1:Ended 2:Moved", {10, 0}},
        {"cancel", [](InputSystem& in) { in.InjectTouchCancel(2); }, "2:Canceled", {0, 0}},
        {"gone", [](InputSystem&) {}, "", {0, 0}},
        {"down and up before a frame", [](InputSystem& in) { in.InjectTouchDown(3, {5, 5}); in.InjectTouchUp(3, {5, 5}); }, "3:Began", {0, 0}},
        {"the up lands next frame", [](InputSystem&) {}, "3:Ended", {0, 0}},
        {"lifted and down again in one frame", [](InputSystem& in) { in.InjectTouchDown(4, {9, 9}); }, "4:Began", {0, 0}},
        {"", [](InputSystem& in) { in.InjectTouchUp(4, {9, 9}); in.InjectTouchDown(4, {20, 20}); }, "4:Ended", {0, 0}},
        {"the new touch waits a frame", [](InputSystem&) {}, "4:Began", {0, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        s.inject(input);
        runtime.StepFrames(1);
        EXPECT_EQ(Phases(input), s.phases);
        // The "gone" row leaves no touches, and front() on an empty list is undefined.
        if (input.touchCount() > 0) {
            EXPECT_EQ(input.touches().front().deltaPosition, s.delta);
        }
    }
    // The second touch with id 4 went down at (20, 20). A leftover from the first one would still
    // say (9, 9).
    EXPECT_EQ(input.FindTouch(4)->position, (Vec2{20, 20}));
    // The static Input functions read the same state as the InputSystem object.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: an empty touch
}

TEST_F(InputTest, BackKeyGoesDownForOneFrame) {
    int raised = 0;
    input.backKeyPressed.Connect([&] { ++raised; }).Release();
    // The flag and the signal belong to the frame after the inject. The next frame clears the flag
    // without raising the signal again, which is why the count stays at 1.
    input.InjectBackKey();
    runtime.StepFrames(1);
    EXPECT_TRUE(input.backKeyDown());
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_EQ(raised, 1);
    runtime.StepFrames(1);
    EXPECT_FALSE(input.backKeyDown());
    EXPECT_EQ(raised, 1);
}

// SDL's own queue: the mouse, fingers, keys and window events.
struct SdlInputTest : ::testing::Test {
    // SDL counts the starts of a subsystem, so each successful start here is paired with the quit
    // in TearDown.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
    // SDL_PushEvent copies the event into the queue and returns 1 only when it was added; 0 means
    // a filter dropped it. A failed ASSERT leaves this helper but not the test that called it.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Motion and button events are different members of the SDL_Event union, so the type decides
    // which one is filled. Motion is sent with the left button held, as in a drag; the hover check
    // clears that state afterwards.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return e;
    }
    Runtime runtime;
};

TEST_F(SdlInputTest, MouseIsFingerZeroWithTheOriginAtTheBottomLeft) {
    runtime.SetScreenSize(800, 600);
    InputSystem input(runtime);
    // Both presses arrive in the same frame. If the second were taken as well, the position check
    // below would not see the first one's point.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 400, 400, SDL_TOUCH_MOUSEID));  // synthesized from a touch: ignored
    runtime.StepFrames(1);
    ASSERT_EQ(Phases(input), "0:Began");
    // SDL counts y from the top: 50 down in a window 600 high is 600 - 50 = 550 from the bottom.
    EXPECT_EQ(input.touches()[0].position, (Vec2{100, 550}));
    Push(Mouse(SDL_MOUSEMOTION, 120, 60));
    runtime.StepFrames(1);
    EXPECT_EQ(Phases(input), "0:Moved");
    // Moving from 50 to 60 is downwards for SDL, so the delta's y is -10 here.
    EXPECT_EQ(input.touches()[0].deltaPosition, (Vec2{20, -10}));
    Push(Mouse(SDL_MOUSEBUTTONUP, 120, 60));
    runtime.StepFrames(1);
    EXPECT_EQ(Phases(input), "0:Ended");
    runtime.StepFrames(1);
    EXPECT_EQ(Phases(input), "");
    // Motion without the button held is no touch.
    SDL_Event hover = Mouse(SDL_MOUSEMOTION, 10, 10);
    hover.motion.state = 0;
    Push(hover);
    runtime.StepFrames(1);
    EXPECT_EQ(Phases(input), "");
}

TEST_F(SdlInputTest, FingersGetIdsFromOneAndTouchesMadeFromTheMouseAreIgnored) {
    runtime.SetScreenSize(1000, 500);
    InputSystem input(runtime);
    // SDL gives finger positions as fractions of the window, with y from the top. The device id is
    // what separates a real touch from one SDL makes out of the mouse.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    Push(finger(SDL_FINGERDOWN, 42, 0.25f, 0.2f));
    Push(finger(SDL_FINGERDOWN, 43, 0.5f, 0.5f));
    Push(finger(SDL_FINGERDOWN, 1, 0.9f, 0.9f, SDL_MOUSE_TOUCHID));
    runtime.StepFrames(1);
    EXPECT_EQ(Phases(input), "1:Began 2:Began");
    // 0.25 of 1000 is 250, and 0.2 from the top of 500 is 400 from the bottom. SDL's ids 42 and 43
    // turn into 1 and 2, the lowest free ones.
    EXPECT_EQ(input.FindTouch(1)->position, (Vec2{250, 400}));
    Push(finger(SDL_FINGERUP, 42, 0.25f, 0.2f));
    runtime.StepFrames(1);
    EXPECT_EQ(Phases(input), "1:Ended 2:Stationary");
    Push(finger(SDL_FINGERDOWN, 44, 0.1f, 0.1f));  // takes the freed id 1
    runtime.StepFrames(1);
    // The list keeps the order in which touches arrived, so the reused id 1 comes after 2.
    EXPECT_EQ(Phases(input), "2:Stationary 1:Began");
}

TEST_F(SdlInputTest, KeysAndWindowEventsReachTheirSignals) {
    InputSystem input(runtime);
    int quits = 0, toggles = 0, backs = 0;
    int width = 0, height = 0;
    input.quitRequested.Connect([&] { ++quits; }).Release();
    input.fullscreenToggleRequested.Connect([&] { ++toggles; }).Release();
    input.backKeyPressed.Connect([&] { ++backs; }).Release();
    input.windowResized.Connect([&](int w, int h) { width = w, height = h; }).Release();
    // Escape counts as the back key too, which gives the first of the two presses expected at the
    // end.
    Push(Key(SDLK_ESCAPE));
    runtime.StepFrames(1);
    EXPECT_TRUE(input.backKeyDown());
    SDL_Event repeat = Key(SDLK_AC_BACK);
    repeat.key.repeat = 1;  // a held key repeating is not a new press
    Push(repeat);
    runtime.StepFrames(1);
    EXPECT_FALSE(input.backKeyDown());
    // Four different events wait in the queue for one frame, and all of them have to be handled in
    // that single step.
    Push(Key(SDLK_AC_BACK));
    Push(Key(SDLK_F11));
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1024;
    resize.window.data2 = 768;
    Push(resize);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    runtime.StepFrames(1);
    EXPECT_TRUE(input.backKeyDown());
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
}

// --- pointer routing

class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // The log is held by reference, so recorders on several objects can write to one list and show
    // the order between them.
    explicit PointerRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown(const PointerEventData&) override { Add("down"); }
    void OnPointerUp(const PointerEventData&) override { Add("up"); }
    void OnPointerClick(const PointerEventData&) override { Add("click"); }
    void OnBeginDrag(const PointerEventData&) override { Add("begin-drag"); }
    // The copy lets a test look at the drag's world point after the frame is over.
    void OnDrag(const PointerEventData& e) override { Add("drag"); lastDrag = e; }
    void OnEndDrag(const PointerEventData&) override { Add("end-drag"); }
    PointerEventData lastDrag;

private:
    void Add(const char* what) { _log.push_back(object()->name + "." + what); }
    std::vector<std::string>& _log;
};

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : " ") + x;
    return s;
}

// The boxes are placed in world units and the touches in pixels: a touch at pixel x lands at (x -
// 960) / 100.
struct PointerTest : InputTest {
    std::vector<std::string> log;
    Scene* scene = runtime.scenes().CreateScene("Pointers");
    PointerTest() {
        Object* cam = scene->CreateRoot("Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();  // 1920 x 1080 at size 5.4: 100 pixels a unit, centre (960, 540)
    }
    // Each box covers 200 x 200 pixels around its position, and a smaller z is nearer to the
    // camera. Without the handler the caller can add its own components in the order it needs.
    Object* Box(const char* name, Vec3 at, bool handler = true) {
        Object* o = scene->CreateRoot(name);
        o->transform.SetLocalPosition(at);
        o->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        if (handler) o->AddComponent<PointerRecorder>(log);
        return o;
    }
    // Down and up get a frame each and share one point, so a tap can't turn into a drag.
    void Tap(Vec2 p) {
        input.InjectTouchDown(1, p);
        runtime.StepFrames(1);
        input.InjectTouchUp(1, p);
        runtime.StepFrames(1);
    }
};

TEST_F(PointerTest, TapGoesToTheFrontMostColliderAsDownUpClick) {
    // Back covers x from -1 to 1 and Front from -0.5 to 1.5, so the centre hits both and only z
    // decides. 75 pixels to the left is x -0.75, outside Front.
    Box("Back", {0, 0, 1});
    Box("Front", {0.5f, 0, -1});
    Tap({960, 540});
    EXPECT_EQ(Joined(log), "Front.down Front.up Front.click");
    log.clear();
    Tap({960 - 75, 540});  // only the back box is there
    EXPECT_EQ(Joined(log), "Back.down Back.up Back.click");
    log.clear();
    Tap({100, 100});  // nothing there
    EXPECT_EQ(Joined(log), "");
}

TEST_F(PointerTest, ReleaseElsewhereGivesUpWithoutClickAndHandlersBubbleToParents) {
    Object* parent = Box("Parent", {-3, 0, 0});
    Object* child = parent->CreateChild("Child");
    // The child sits at the parent's own position, so the press can hit either collider. In both
    // cases the parent is the nearest object with a handler.
    child->AddComponent<BoxCollider2D>();  // no handler of its own
    // The release happens over this box, which must hear nothing: the up goes to the object that
    // was pressed.
    Box("Other", {3, 0, 0});
    input.InjectTouchDown(1, {960 - 300, 540});
    runtime.StepFrames(1);
    input.InjectTouchMove(1, {960 + 300, 540});
    runtime.StepFrames(1);
    input.InjectTouchUp(1, {960 + 300, 540});
    runtime.StepFrames(1);
    // The parent has a drag handler: moving far drags it; the press is the same object, so it stays.
    EXPECT_EQ(Joined(log), "Parent.down Parent.begin-drag Parent.drag Parent.up Parent.end-drag");
}

TEST_F(PointerTest, DragStartsBeyondTheThresholdAndCarriesTheWorldPoint) {
    Box("Piece", {0, 0, 0});
    input.InjectTouchDown(1, {960, 540});
    runtime.StepFrames(1);
    // One pixel short of the threshold: the finger has moved, but neither begin-drag nor drag may
    // be sent.
    input.InjectTouchMove(1, {960 + InputSystem::DRAG_THRESHOLD_PIXELS - 1, 540});
    runtime.StepFrames(1);
    EXPECT_EQ(Joined(log), "Piece.down");
    // The first move past the threshold sends begin-drag and drag in the same frame.
    input.InjectTouchMove(1, {1060, 640});
    runtime.StepFrames(1);
    runtime.StepFrames(1);  // resting: no drag event
    // This is world point (1, 1), the corner of the piece, which still counts as being over it.
    input.InjectTouchUp(1, {1060, 640});
    runtime.StepFrames(1);
    // Released over what it pressed and dragged: that is still a click.
    EXPECT_EQ(Joined(log), "Piece.down Piece.begin-drag Piece.drag Piece.up Piece.click Piece.end-drag");
    auto* rec = scene->Find("Piece")->GetComponent<PointerRecorder>();
    EXPECT_NEAR(rec->lastDrag.worldPosition.x, 1, 1e-4f);
    EXPECT_NEAR(rec->lastDrag.worldPosition.y, 1, 1e-4f);
}

TEST_F(PointerTest, InterfaceRaycasterTakesThePointerBeforeColliders) {
    Box("World", {0, 0, 0});
    Object* button = scene->CreateRoot("Button");
    // There is no collider on the button, so only the raycaster can lead a pointer to it.
    button->AddComponent<PointerRecorder>(log);
    // An object returned here ends the search; null passes the pointer on to the colliders. Pixel
    // 950 finds the button, 970 the box behind.
    input.SetUiRaycaster([button](Vec2 p) { return p.x < 960 ? button : nullptr; });
    Tap({950, 540});
    EXPECT_EQ(Joined(log), "Button.down Button.up Button.click");
    log.clear();
    Tap({970, 540});
    EXPECT_EQ(Joined(log), "World.down World.up World.click");
    // The element blocks colliders even without a handler.
    Object* panel = scene->CreateRoot("Panel");
    input.SetUiRaycaster([panel](Vec2) { return panel; });
    log.clear();
    Tap({970, 540});
    EXPECT_EQ(Joined(log), "");
}

TEST_F(PointerTest, HandlerDestroyingItsObjectOnDownIsSafe) {
    // Destroy takes effect later in the frame, so the object is still whole while the remaining
    // handlers for the same press run.
    struct SelfDestroyer : Component, IPointerDownHandler {
        void OnPointerDown(const PointerEventData&) override { Destroy(object()); }
    };
    Object* o = Box("Bomb", {0, 0, 0}, false);
    // The destroyer is added before the recorder, so the recorder's entry shows that the press was
    // still passed on after Destroy was called.
    o->AddComponent<SelfDestroyer>();
    o->AddComponent<PointerRecorder>(log);
    Tap({960, 540});
    EXPECT_EQ(scene->Find("Bomb"), nullptr);
    // By the time the finger is lifted the object is gone, so neither up nor click follows.
    EXPECT_EQ(Joined(log), "Bomb.down");  // the recorder on the same object still heard the press
}

}  // namespace
