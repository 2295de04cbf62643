#pragma once
// UIScreenView: the view of a full-screen menu. The base shows and hides at once; screens with
// animations override Show, Hide and CancelCurrentTransition and raise onShown / onHidden when
// their animation ends.

#include "engine/core/Signal.h"
#include "mvc/View.h"

namespace QuillmossUtils {

class UIScreenView : public mvc::View {
public:
    engine::Signal<> onShown;
    engine::Signal<> onHidden;

    // Starts showing; the base raises onShown at once.
    virtual void Show() { onShown.Raise(); }
    // Starts hiding; the base raises onHidden at once.
    virtual void Hide() { onHidden.Raise(); }
    // Stops a running show or hide animation; the base has none.
    virtual void CancelCurrentTransition() {}
};

}  // namespace QuillmossUtils
