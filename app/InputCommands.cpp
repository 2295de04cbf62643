#include "app/InputCommands.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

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
constexpr int PRESS_FINGER_BASE = 11;
constexpr int MAX_FINGERS = 10;
// Horizontal spacing of the fingers of `fingers N`, in pixels.
constexpr float FINGER_SPACING = 60;

InterfaceTapPointResolver& Resolver() {
    static InterfaceTapPointResolver resolver;
    return resolver;
}

struct HeldPress { int fingerId; engine::Vec2 point; };
std::map<std::string, HeldPress>& Held() {
    static std::map<std::string, HeldPress> held;
    return held;
}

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
    return {static_cast<float>(x), static_cast<float>(d.runtime().screenHeight() - y)};
}

std::string NeedInput(engine::InputSystem*& in) {
    in = engine::Input::System();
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
    if (p->x < 0 || p->y < 0 || p->x >= rt.screenWidth() || p->y >= rt.screenHeight())
        return command + ": '" + name + "' is off screen at " + Describe(*p) + " (origin bottom-left)";
    out = *p;
    return {};
}

// Down at `from`, `moves` moves evenly to `to` (one a frame), then up.
std::string Drag(Driver& d, engine::Vec2 from, engine::Vec2 to, int moves) {
    engine::InputSystem* in;
    if (auto e = NeedInput(in); !e.empty()) return e;
    moves = std::max(1, moves);
    in->InjectTouchDown(TAP_FINGER, from);
    d.StepFrames(1);
    for (int i = 1; i <= moves; ++i) {
        in->InjectTouchMove(TAP_FINGER, engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        d.StepFrames(1);
    }
    in->InjectTouchUp(TAP_FINGER, to);
    d.StepFrames(1);
    return {};
}

}  // namespace

std::string Tap(Driver& d, engine::Vec2 p) {
    engine::InputSystem* in;
    if (auto e = NeedInput(in); !e.empty()) return e;
    in->InjectTouchDown(TAP_FINGER, p);
    d.StepFrames(1);
    in->InjectTouchUp(TAP_FINGER, p);
    d.StepFrames(1);
    return {};
}

void SetInterfaceTapPointResolver(InterfaceTapPointResolver resolver) { Resolver() = std::move(resolver); }

std::optional<engine::Vec2> TapPointOf(const engine::Object& object, std::string& why) {
    if (Resolver())
        if (auto p = Resolver()(object)) return p;
    auto* collider = object.GetComponent<engine::Collider2D>();
    if (!collider || !collider->isActiveAndEnabled()) collider = object.GetComponentInChildren<engine::Collider2D>();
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

void RegisterInputCommands() {
    Script::RegisterCommand("tap", 1, -1, [](Driver& d, const ScriptLine& l) -> std::string {
        engine::Vec2 p;
        if (auto e = PointOfName("tap", l.rest, p); !e.empty()) return e;
        return Tap(d, p);
    });
    Script::RegisterCommand("tap-at", 2, 2, [](Driver& d, const ScriptLine& l) -> std::string {
        double x, y;
        if (!ParseNumber(l.args[0], x) || !ParseNumber(l.args[1], y)) return "tap-at needs two pixel numbers X Y";
        return Tap(d, FromTopLeft(d, x, y));
    });
    Script::RegisterCommand("drag", 5, 5, [](Driver& d, const ScriptLine& l) -> std::string {
        double v[5];
        for (int i = 0; i < 5; ++i)
            if (!ParseNumber(l.args[i], v[i])) return "drag needs X1 Y1 X2 Y2 SECONDS, got '" + l.args[i] + "'";
        if (v[4] < 0) return "drag needs seconds of zero or more";
        if (v[4] > Script::MAX_SECONDS) return "drag of " + l.args[4] + " s is out of range (at most " + std::to_string(Script::MAX_SECONDS) + " s)";
        return Drag(d, FromTopLeft(d, v[0], v[1]), FromTopLeft(d, v[2], v[3]), d.FramesFor(v[4]));
    });
    // A finger from the centre of one object to the centre of another over S seconds (a piece
    // carried to its cell, say): down, one move a frame, up.
    Script::RegisterCommand("drag-to", 3, 3, [](Driver& d, const ScriptLine& l) -> std::string {
        double s;
        if (!ParseNumber(l.args[2], s) || s < 0) return "drag-to needs NAME TARGET SECONDS, got '" + l.args[2] + "'";
        if (s > Script::MAX_SECONDS) return "drag-to of " + l.args[2] + " s is out of range (at most " + std::to_string(Script::MAX_SECONDS) + " s)";
        engine::Vec2 from, to;
        if (auto e = PointOfName("drag-to", l.args[0], from); !e.empty()) return e;
        if (auto e = PointOfName("drag-to", l.args[1], to); !e.empty()) return e;
        return Drag(d, from, to, d.FramesFor(s));
    });
    Script::RegisterCommand("swipe", 2, 2, [](Driver& d, const ScriptLine& l) -> std::string {
        double dx, dy;
        if (!ParseNumber(l.args[0], dx) || !ParseNumber(l.args[1], dy)) return "swipe needs two pixel numbers DX DY";
        engine::Runtime& rt = d.runtime();
        engine::Vec2 c{rt.screenWidth() * 0.5f, rt.screenHeight() * 0.5f};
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
        if (Held().count(l.rest)) return "press: '" + l.rest + "' is already pressed";
        engine::Vec2 p;
        if (auto e = PointOfName("press", l.rest, p); !e.empty()) return e;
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
        in->InjectTouchUp(it->second.fingerId, it->second.point);
        Held().erase(it);
        d.StepFrames(1);
        return {};
    });
    Script::RegisterCommand("fingers", 1, 1, [](Driver& d, const ScriptLine& l) -> std::string {
        engine::InputSystem* in;
        if (auto e = NeedInput(in); !e.empty()) return e;
        double n;
        if (!ParseNumber(l.args[0], n) || n < 1 || n > MAX_FINGERS || n != std::floor(n))
            return "fingers needs a whole number from 1 to " + std::to_string(MAX_FINGERS) + ", got '" + l.args[0] + "'";
        int count = static_cast<int>(n);
        engine::Runtime& rt = d.runtime();
        engine::Vec2 c{rt.screenWidth() * 0.5f, rt.screenHeight() * 0.5f};
        auto at = [&](int i) { return engine::Vec2{c.x + (static_cast<float>(i) - (count - 1) * 0.5f) * FINGER_SPACING, c.y}; };
        for (int i = 0; i < count; ++i) in->InjectTouchDown(1 + i, at(i));
        d.StepFrames(1);
        for (int i = 0; i < count; ++i) in->InjectTouchUp(1 + i, at(i));
        d.StepFrames(1);
        return {};
    });
}

}  // namespace app
