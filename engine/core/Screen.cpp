/*
 * Reads both sizes afresh from the current runtime on every call.
 */
#include "engine/core/Screen.h"

#include "engine/core/Runtime.h"

namespace engine::Screen {

int width() { return Runtime::Current().screenWidth(); }
int height() { return Runtime::Current().screenHeight(); }

}  // namespace engine::Screen
