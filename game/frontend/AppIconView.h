#pragma once
// AppIconView: one of the maker's apps on the more-apps page; a tap raises onTouch with its id.

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/frontend/AppId.h"

class AppIconView : public engine::Component {
public:
    AppId id = AppId::None;
    engine::Signal<AppId> onTouch;

    // Bound to the icon's touch.
    void OnTouch() { onTouch.Raise(id); }
    const char* TypeName() const override { return "AppIconView"; }
};
