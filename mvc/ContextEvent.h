#pragma once
// The framework's own event: dispatched once when the context has mapped its bindings.

#include <cstdint>

namespace mvc {

enum class ContextEvent : int32_t { START = 0 };

inline const char* EnumName(ContextEvent value) { return value == ContextEvent::START ? "START" : "?"; }

}  // namespace mvc
