#pragma once
// Event: what a listener or command receives for one dispatch: the key and the payload (an
// empty std::any when dispatched without one). It lives for the duration of the dispatch.

#include <any>

#include "mvc/Key.h"

namespace mvc {

struct Event {
    const Key& key;
    const std::any& payload;

    bool HasPayload() const { return payload.has_value(); }
    // The payload when it holds a T, else null (a listener treats any other payload as bad input).
    template <class T> const T* PayloadAs() const { return std::any_cast<T>(&payload); }
};

}  // namespace mvc
