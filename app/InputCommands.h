#pragma once
// Driver commands that act as the player's fingers and back key:
//   tap NAME            down on the centre of the active object NAME (name or path), up next frame
//   tap-at X Y          the same at a screen pixel read off a screenshot (origin top-left, y down)
//   drag X1 Y1 X2 Y2 S  down at (X1, Y1), one move a frame for S seconds to (X2, Y2), then up
//   drag-to NAME TARGET S  a finger from the centre of NAME to the centre of TARGET over S seconds
//   swipe DX DY         a quick drag from the screen centre by (DX, DY) pixels, y down
//   back                the back key for one frame
//   press NAME          a finger down on NAME and held there
//   release NAME        lifts the finger held on NAME
//   fingers N           N fingers down for the next frame, lifted in the one after
//   touch-paths S "X,Y X,Y ..." "X,Y ..."
//                       several fingers at once (up to MAX_FINGERS), each along its own path of
//                       screen pixels (origin top-left, y down) at an even speed over S seconds:
//                       all come down together at their first points, move one step a frame, and
//                       are lifted together at their last points; a path of one point rests there
// An object's centre is its interface rectangle's centre when the interface resolver knows it,
// else the centre of its 2D collider's bounds (its own, else one of its children's, else its
// parent's) through the main camera.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace app {

class Driver;

// Most fingers the driver puts on the screen at once (`fingers`, `touch-paths`).
constexpr int MAX_FINGERS = 10;

// Seconds a `swipe` takes from down to the last move.
constexpr double SWIPE_SECONDS = 0.1;

// Registers the commands above with the script runner.
void RegisterInputCommands();

// Answers the screen point (origin bottom-left) of an interface element, or none when the
// object is not one; the interface toolkit installs it.
using InterfaceTapPointResolver = std::function<std::optional<engine::Vec2>(const engine::Object& object)>;
void SetInterfaceTapPointResolver(InterfaceTapPointResolver resolver);

// A finger down on the screen point `p` (origin bottom-left) for one frame, up in the next;
// an error message when no input system runs.
std::string Tap(Driver& driver, engine::Vec2 p);

// The screen point (origin bottom-left) that `tap` uses for an object, or none with `why` set.
std::optional<engine::Vec2> TapPointOf(const engine::Object& object, std::string& why);

}  // namespace app
