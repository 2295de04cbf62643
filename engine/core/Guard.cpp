/*
 * Turns a contained exception into one error line, and builds the origin text that such a line
 * carries for a component's callback.
 */
#include "engine/core/Guard.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void LogContained(std::string_view origin, std::exception_ptr error) {
    try {
        // Rethrowing is how the type behind the pointer is recovered; the pointer must not be
        // null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("[{0}] Unhandled exception: {1}", origin, e.what());
    } catch (...) {
        Log::Error("[{0}] Unhandled exception", origin);
    }
}

std::string ComponentOrigin(const Component& component, const char* what) {
    std::string origin = component.object() ? component.object()->Path() : std::string("?");
    origin += ' ';
    origin += component.TypeName();
    origin += "::";
    origin += what;
    return origin;
}

}  // namespace engine
