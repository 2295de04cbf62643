/*
 * Turns script lines into injected touches and back-key events, stepping the driver's frames
 * between them so that a down, its moves and its up fall into separate frames. Handlers check
 * their arguments and resolve names or screenshot pixels to points with a bottom-left origin, then
 * call Tap or Drag or inject the events themselves. Errors travel as strings: an empty one means
 * success, and a caller returns a non-empty one at once. One piece of touch state outlives a
 * command, the map of held presses, which press fills and release empties.
 */
#include "app/InputCommands.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/Script.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"

namespace app {

namespace {

// Finger ids the driver uses: taps, drags and swipes use the first; held presses count up
// from PRESS_FINGER_BASE; `fingers N` uses 1 .. N.
constexpr int TAP_FINGER = 1;
// Sits just above the ids 1 .. MAX_FINGERS (10), so a press held across commands never shares an
// id with a tap, a drag or a multi-finger gesture. Raising MAX_FINGERS means raising this too.
constexpr int PRESS_FINGER_BASE = 11;
// Horizontal spacing of the fingers of `fingers N`, in pixels.
constexpr float FINGER_SPACING = 60;

// A function-local static is built on first use, so installing a resolver does not depend on the
// order of static initialisation. Until one is installed the function is empty, which TapPointOf
// tests before calling it.
InterfaceTapPointResolver& Resolver() {
    static InterfaceTapPointResolver resolver;
    return resolver;
}

// The point is where the finger came down; release lifts it there even when the object has moved
// or gone since.
struct HeldPress { int fingerId; engine::Vec2 point; };
// Keyed by the name as the script wrote it, so release must use the same text as press.
std::map<std::string, HeldPress>& Held() {
    static std::map<std::string, HeldPress> held;
    return held;
}

// Accepts the text when strtod consumes all of it and the result is finite: "12.5" passes, while
// "12px", "", "inf" and "nan" fail. The range checks in the handlers rely on this, since a NaN
// would slip past tests such as seconds < 0. The output is written even on failure, so use it only
// after true.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == 0 && std::isfinite(out);
}

std::string Describe(engine::Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}

// Converts a screenshot pixel (origin top-left, y down) to a screen point (origin bottom-left).
engine::Vec2 FromTopLeft(Driver& d, double x, double y) {
    // On a screen 600 high, y = 100 from the top becomes 500 from the bottom.
    return {static_cast<float>(x), static_cast<float>(d.runtime().screenHeight() - y)};
}

// Empty when the screenshot pixel (x, y) is on the screen, else why not.
std::string OnScreen(Driver& d, const std::string& command, const std::string& xText, const std::string& yText, double x, double y) {
    const int w = d.runtime().screenWidth(), h = d.runtime().screenHeight();
    // Width and height are exclusive: on a screen 800 wide, x = 799 passes and x = 800 fails.
    if (x >= 0 && y >= 0 && x < w && y < h) return {};
    return command + " " + xText + " " + yText + " is outside the screen (0 0 to " + std::to_string(w - 1) + " " + std::to_string(h - 1) + ")";
}

std::string NeedInput(engine::InputSystem*& in) {
    in = engine::Input::System();
    // The system pointer is non-null exactly when the returned text is empty, so callers must
    // return on an error before they use it.
    return in ? std::string() : std::string("no input system is running");
}

// Resolves NAME to a tap point on screen, or fails with a message.
std::string PointOfName(const std::string& command, const std::string& name, engine::Vec2& out) {
    engine::Object* o = engine::Object::Find(name);
    if (!o) return command + ": no active object '" + name + "'";
    std::string why;
    auto p = TapPointOf(*o, why);
    if (!p) return command + ": " + why;
    engine::Runtime& rt = engine::Runtime::Current();
    // An active object may still lie outside the camera's view. Failing here reports that instead
    // of injecting a touch beyond the screen, and leaves `out` unwritten.
    if (p->x < 0 || p->y < 0 || p->x >= rt.screenWidth() || p->y >= rt.screenHeight())
        return command + ": '" + name + "' is off screen at " + Describe(*p) + " (origin bottom-left)";
    out = *p;
    return {};
}

// Down at `from`, `moves` moves evenly to `to` (one a frame), then up.
std::string Drag(Driver& d, engine::Vec2 from, engine::Vec2 to, int moves) {
    engine::InputSystem* in;
    if (auto e = NeedInput(in); !e.empty()) return e;
    // A duration of no frames still gets one move, which also keeps the division below from
    // dividing by zero.
    moves = std::max(1, moves);
    in->InjectTouchDown(TAP_FINGER, from);
    d.StepFrames(1);
    // Counting starts at 1 because the down already covers the start. With moves = 4 the finger
    // goes to 1/4, 1/2, 3/4 and then exactly `to`; with the down and up frames the drag takes six
    // frames.
    for (int i = 1; i <= moves; ++i) {
        in->InjectTouchMove(TAP_FINGER, engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        d.StepFrames(1);
    }
    in->InjectTouchUp(TAP_FINGER, to);
    d.StepFrames(1);
    return {};
}

// A path of `touch-paths`: "X,Y X,Y ..." in screenshot pixels; an error message when it is not one.
std::string ParsePath(Driver& d, const std::string& text, std::vector<engine::Vec2>& out) {
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) break;
        size_t end = text.find(' ', i);
        std::string point = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        // Leaves the index on the space after the point, for the skip loop above, or at the end of
        // the text after the last point.
        i = end == std::string::npos ? text.size() : end;
        size_t comma = point.find(',');
        double x, y;
        // The missing comma must be tested first, because the substr calls need a real position.
        // "1,2,3" fails too, since the part after its first comma, "2,3", is not one number.
        if (comma == std::string::npos || !ParseNumber(point.substr(0, comma), x) || !ParseNumber(point.substr(comma + 1), y))
            return "touch-paths: '" + point + "' is not a point X,Y";
        out.push_back(FromTopLeft(d, x, y));
    }
    // touch-paths and AlongPath call front() and back() on the result, so a path without points
    // has to be refused here.
    if (out.empty()) return "touch-paths: an empty path";
    return {};
}

// The point a fraction `t` (0..1) along a path, by length.
engine::Vec2 AlongPath(const std::vector<engine::Vec2>& path, float t) {
    // Walks the segments, using up the wanted length. For (0,0) (100,0) (100,300) and t = 0.5 the
    // total is 400 and 200 is wanted: the first segment takes 100, and the remaining 100 of 300
    // gives (100,100).
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += (path[i] - path[i - 1]).Length();
    float want = total * t;
    for (size_t i = 1; i < path.size(); ++i) {
        float len = (path[i] - path[i - 1]).Length();
        // Repeated points make segments of length zero, which are skipped to avoid dividing by
        // zero.
        if (want <= len && len > 0) return engine::Vec2::Lerp(path[i - 1], path[i], want / len);
        want -= len;
    }
    // Reached by a path of one point, by one whose points all coincide, and when rounding leaves a
    // little length over at t = 1.
    return path.back();
}

}  // namespace

std::string Tap(Driver& d, engine::Vec2 p) {
    engine::InputSystem* in;
    if (auto e = NeedInput(in); !e.empty()) return e;
    in->InjectTouchDown(TAP_FINGER, p);
    // Without this frame the down and the up would reach the game together. The frame after the up
    // lets the game react before the caller looks at the outcome, as whack does.
    d.StepFrames(1);
    in->InjectTouchUp(TAP_FINGER, p);
    d.StepFrames(1);
    return {};
}

void SetInterfaceTapPointResolver(InterfaceTapPointResolver resolver) { Resolver() = std::move(resolver); }

std::optional<engine::Vec2> TapPointOf(const engine::Object& object, std::string& why) {
    // The resolver is asked first; when it does not know the object, the search goes on with
    // colliders.
    if (Resolver())
        if (auto p = Resolver()(object)) return p;
    auto* collider = object.GetComponent<engine::Collider2D>();
    // A disabled collider counts as none, so an object whose own collider is switched off is still
    // tapped through a child's.
    if (!collider || !collider->isActiveAndEnabled()) collider = object.GetComponentInChildren<engine::Collider2D>();
    // A picture drawn for a tappable parent (a gem's art) is tapped through the parent's collider.
    if ((!collider || !collider->isActiveAndEnabled()) && object.parent()) collider = object.parent()->GetComponent<engine::Collider2D>();
    if (!collider || !collider->isActiveAndEnabled()) {
        why = "'" + object.name + "' has no active 2D collider or interface rectangle";
        return std::nullopt;
    }
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) {
        why = "no main camera to project '" + object.name + "' onto the screen";
        return std::nullopt;
    }
    return cam->WorldToScreenPoint(engine::Vec3(collider->bounds().center()));
}

// tap, press and release take the name from l.rest rather than l.args, so a name with spaces stays
// whole.
void RegisterInputCommands() {
    Script::RegisterCommand("tap", 1, -1, [](Driver& d, const ScriptLine& l) -> std::string {
        engine::Vec2 p;
        if (auto e = PointOfName("tap", l.rest, p); !e.empty()) return e;
        return Tap(d, p);
    });
    Script::RegisterCommand("tap-at", 2, 2, [](Driver& d, const ScriptLine& l) -> std::string {
        double x, y;
        if (!ParseNumber(l.args[0], x) || !ParseNumber(l.args[1], y)) return "tap-at needs two pixel numbers X Y";
        if (auto e = OnScreen(d, "tap-at", l.args[0], l.args[1], x, y); !e.empty()) return e;
        return Tap(d, FromTopLeft(d, x, y));
    });
    Script::RegisterCommand("drag", 5, 5, [](Driver& d, const ScriptLine& l) -> std::string {
        double v[5];
        for (int i = 0; i < 5; ++i)
            if (!ParseNumber(l.args[i], v[i])) return "drag needs X1 Y1 X2 Y2 SECONDS, got '" + l.args[i] + "'";
        if (v[4] < 0) return "drag needs seconds of zero or more";
        if (v[4] > Script::MAX_SECONDS) return "drag of " + l.args[4] + " s is out of range (at most " + std::to_string(Script::MAX_SECONDS) + " s)";
        // Both ends are checked before the finger goes down, so a refused drag leaves no touch
        // behind.
        if (auto e = OnScreen(d, "drag from", l.args[0], l.args[1], v[0], v[1]); !e.empty()) return e;
        if (auto e = OnScreen(d, "drag to", l.args[2], l.args[3], v[2], v[3]); !e.empty()) return e;
        return Drag(d, FromTopLeft(d, v[0], v[1]), FromTopLeft(d, v[2], v[3]), d.FramesFor(v[4]));
    });
    // A finger from the centre of NAME to the centre of TARGET over S seconds.
    Script::RegisterCommand("drag-to", 3, 3, [](Driver& d, const ScriptLine& l) -> std::string {
        // Both points are fixed before the drag starts; a target that moves meanwhile is not
        // followed.
        engine::Vec2 from, to;
        if (auto e = PointOfName("drag-to", l.args[0], from); !e.empty()) return e;
        if (auto e = PointOfName("drag-to", l.args[1], to); !e.empty()) return e;
        double seconds;
        if (!ParseNumber(l.args[2], seconds) || seconds < 0) return "drag-to needs NAME TARGET SECONDS, got '" + l.args[2] + "'";
        if (seconds > Script::MAX_SECONDS) return "drag-to of " + l.args[2] + " s is out of range (at most " + std::to_string(Script::MAX_SECONDS) + " s)";
        return Drag(d, from, to, d.FramesFor(seconds));
    });
    Script::RegisterCommand("swipe", 2, 2, [](Driver& d, const ScriptLine& l) -> std::string {
        double dx, dy;
        if (!ParseNumber(l.args[0], dx) || !ParseNumber(l.args[1], dy)) return "swipe needs two pixel numbers DX DY";
        engine::Runtime& rt = d.runtime();
        // From the centre, at most the screen's own size each way.
        if (std::fabs(dx) > rt.screenWidth() || std::fabs(dy) > rt.screenHeight())
            return "swipe " + l.args[0] + " " + l.args[1] + " is out of range (at most " + std::to_string(rt.screenWidth()) + " " + std::to_string(rt.screenHeight()) +
                   " pixels either way)";
        engine::Vec2 c{rt.screenWidth() * 0.5f, rt.screenHeight() * 0.5f};
        // The end may lie off the screen: on one 800 wide, DX = 800 ends at x = 1200, since the
        // start is the centre.
        engine::Vec2 to{c.x + static_cast<float>(dx), c.y - static_cast<float>(dy)};  // DY is downwards
        return Drag(d, c, to, d.FramesFor(SWIPE_SECONDS));
    });
    Script::RegisterCommand("back", 0, 0, [](Driver& d, const ScriptLine&) -> std::string {
        engine::InputSystem* in;
        if (auto e = NeedInput(in); !e.empty()) return e;
        in->InjectBackKey();
        d.StepFrames(1);
        return {};
    });
    Script::RegisterCommand("press", 1, -1, [](Driver& d, const ScriptLine& l) -> std::string {
        engine::InputSystem* in;
        if (auto e = NeedInput(in); !e.empty()) return e;
        // A second press under the same name would overwrite the stored finger id, and the first
        // finger could then no longer be lifted.
        if (Held().count(l.rest)) return "press: '" + l.rest + "' is already pressed";
        engine::Vec2 p;
        if (auto e = PointOfName("press", l.rest, p); !e.empty()) return e;
        // Takes the lowest free id: with 11 and 13 held, the next press gets 12.
        int id = PRESS_FINGER_BASE;
        while (std::any_of(Held().begin(), Held().end(), [id](auto& h) { return h.second.fingerId == id; })) ++id;
        Held()[l.rest] = {id, p};
        in->InjectTouchDown(id, p);
        d.StepFrames(1);
        return {};
    });
    Script::RegisterCommand("release", 1, -1, [](Driver& d, const ScriptLine& l) -> std::string {
        engine::InputSystem* in;
        if (auto e = NeedInput(in); !e.empty()) return e;
        auto it = Held().find(l.rest);
        if (it == Held().end()) return "release: '" + l.rest + "' is not pressed";
        // The stored id and point are read before the entry is erased, which invalidates the
        // iterator.
        in->InjectTouchUp(it->second.fingerId, it->second.point);
        Held().erase(it);
        d.StepFrames(1);
        return {};
    });
    Script::RegisterCommand("touch-paths", 2, -1, [](Driver& d, const ScriptLine& l) -> std::string {
        engine::InputSystem* in;
        if (auto e = NeedInput(in); !e.empty()) return e;
        double seconds;
        if (!ParseNumber(l.args[0], seconds) || seconds < 0) return "touch-paths needs seconds first, got '" + l.args[0] + "'";
        if (seconds > Script::MAX_SECONDS) return "touch-paths of " + l.args[0] + " s is out of range (at most " + std::to_string(Script::MAX_SECONDS) + " s)";
        // The paths: each in double quotes.
        std::vector<std::string> texts;
        // The paths contain spaces, so they are cut from the raw text after the seconds instead of
        // from the split arguments.
        std::string rest = l.rest.substr(l.args[0].size());
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == ' ') continue;
            if (rest[i] != '"') return "touch-paths: each path goes in double quotes, as in \"100,200 300,200\"";
            size_t close = rest.find('"', i + 1);
            if (close == std::string::npos) return "touch-paths: a path's closing quote is missing";
            texts.push_back(rest.substr(i + 1, close - i - 1));
            // Jumps to the closing quote; the loop's own ++i then steps past it.
            i = close;
        }
        if (texts.empty()) return "touch-paths needs at least one path";
        if (texts.size() > static_cast<size_t>(MAX_FINGERS))
            return "touch-paths takes at most " + std::to_string(MAX_FINGERS) + " paths (fingers), got " + std::to_string(texts.size());
        // All paths are parsed before any finger comes down, so an error in the last one leaves no
        // touch half done.
        std::vector<std::vector<engine::Vec2>> paths(texts.size());
        for (size_t i = 0; i < texts.size(); ++i)
            if (auto e = ParsePath(d, texts[i], paths[i]); !e.empty()) return e;
        int moves = std::max(1, d.FramesFor(seconds));
        for (size_t f = 0; f < paths.size(); ++f) in->InjectTouchDown(1 + static_cast<int>(f), paths[f].front());
        d.StepFrames(1);
        // All fingers share the same fraction t, so they arrive together whatever their lengths: a
        // path of 400 pixels moves twice as fast as one of 200.
        for (int i = 1; i <= moves; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(moves);
            for (size_t f = 0; f < paths.size(); ++f) in->InjectTouchMove(1 + static_cast<int>(f), AlongPath(paths[f], t));
            d.StepFrames(1);
        }
        for (size_t f = 0; f < paths.size(); ++f) in->InjectTouchUp(1 + static_cast<int>(f), paths[f].back());
        d.StepFrames(1);
        return {};
    });
    Script::RegisterCommand("fingers", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string {
        engine::InputSystem* in;
        if (auto e = NeedInput(in); !e.empty()) return e;
        double n;
        // The whole-number test matters because the cast below would turn 2.5 into 2 without a
        // word.
        if (!ParseNumber(l.args[0], n) || n < 1 || n > MAX_FINGERS || n != std::floor(n))
            return "fingers needs a whole number from 1 to " + std::to_string(MAX_FINGERS) + ", got '" + l.args[0] + "'";
        int count = static_cast<int>(n);
        engine::Runtime& rt = d.runtime();
        engine::Vec2 c{rt.screenWidth() * 0.5f, rt.screenHeight() * 0.5f};
        // Centres the row on the screen: three fingers stand at -60, 0 and 60 pixels from the
        // middle, two at -30 and 30.
        auto at = [&](int i) { return engine::Vec2{c.x + (static_cast<float>(i) - (count - 1) * 0.5f) * FINGER_SPACING, c.y}; };
        for (int i = 0; i < count; ++i) in->InjectTouchDown(1 + i, at(i));
        d.StepFrames(1);
        for (int i = 0; i < count; ++i) in->InjectTouchUp(1 + i, at(i));
        d.StepFrames(1);
        return {};
    });
}

}  // namespace app
