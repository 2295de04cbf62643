/*
 * Finds the interface element under a pointer and delivers the press, the drags and the release to
 * one handler. UiPointerDown records a press in a static list, and UiPointerMove and UiPointerUp
 * look it up by pointer id, so events go to the handler that was pressed even after the pointer
 * has left it. A move or release without a recorded press delivers nothing.
 */
#include "engine/ui/PointerEvents.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct Press {
    int pointerId;
    // Null when the element hit has no handler; the press is still recorded, so that its release
    // counts as the interface's.
    Ref<Component> handler;
    Vec2 pressPosition;
};

std::vector<Press>& Presses() {
    static std::vector<Press> presses;
    return presses;
}

// The first active pointer handler on `o` or above it.
Component* HandlerFor(Object* o) {
    // A null start returns null, so the result of UiRaycast can be passed straight in. Disabled
    // handlers are passed over and the search goes on upwards.
    for (; o; o = o->parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c->isActiveAndEnabled() && dynamic_cast<IPointerHandler*>(c)) return c;
        }
    return nullptr;
}
}  // namespace

Object* UiRaycast(Vec2 screenPoint) {
    auto canvases = Canvas::All();
    std::vector<WalkItem> items;
    // Both loops run backwards because what comes later is on top, so the first match is the
    // topmost.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        items.clear();
        CollectGraphics(*c, items);
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!it->graphic || !it->graphic->raycastTarget || !it->state.blocksRaycasts) continue;
            RectTransform* rt = it->graphic->rectTransform();
            if (rt && rt->ContainsScreenPoint(screenPoint)) return it->graphic->object();
        }
    }
    return nullptr;
}

bool UiPointerDown(int pointerId, Vec2 screenPoint) {
    auto& presses = Presses();
    // A second press without a release replaces the first, which keeps at most one press per
    // pointer id.
    std::erase_if(presses, [&](const Press& p) { return p.pointerId == pointerId; });
    Object* hit = UiRaycast(screenPoint);
    if (!hit) return false;
    Component* handler = HandlerFor(hit);
    // Recorded before the handler is called, so a handler that calls UiCancelPointers also forgets
    // this press.
    presses.push_back({pointerId, handler, screenPoint});
    if (handler) dynamic_cast<IPointerHandler*>(handler)->OnPointerDown({pointerId, screenPoint, screenPoint});
    return true;
}

void UiPointerMove(int pointerId, Vec2 screenPoint) {
    for (const Press& p : Presses()) {
        if (p.pointerId != pointerId) continue;
        Component* handler = p.handler.Get();
        if (!handler || !handler->isActiveAndEnabled()) return;
        bool inside = HandlerFor(UiRaycast(screenPoint)) == handler;
        dynamic_cast<IPointerHandler*>(handler)->OnPointerDrag({pointerId, screenPoint, p.pressPosition}, inside);
        // Leaving the loop here matters: the handler may have changed the list being walked.
        return;
    }
}

bool UiPointerUp(int pointerId, Vec2 screenPoint) {
    auto& presses = Presses();
    auto it = std::find_if(presses.begin(), presses.end(), [&](const Press& p) { return p.pointerId == pointerId; });
    if (it == presses.end()) return false;
    // Copied and erased before any callback, so handlers are free to change the list.
    Press press = *it;
    presses.erase(it);
    Component* handler = press.handler.Get();
    if (!handler || !handler->isActiveAndEnabled()) return true;
    PointerEvent e{pointerId, screenPoint, press.pressPosition};
    auto* h = dynamic_cast<IPointerHandler*>(handler);
    h->OnPointerUp(e);
    // The point is tested again after OnPointerUp, so a handler that disabled itself there gets no
    // click.
    if (HandlerFor(UiRaycast(screenPoint)) == handler) h->OnPointerClick(e);
    return true;
}

void UiCancelPointers() { Presses().clear(); }

bool UiPointerIsPressed(int pointerId) {
    for (const Press& p : Presses())
        if (p.pointerId == pointerId) return true;
    return false;
}

}  // namespace engine
