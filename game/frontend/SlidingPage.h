#pragma once
// SlidingPage: an information page of the parent area that stays inside the game. Setup()
// hides it and remembers its place; Show() brings it in from one screen width to the right over
// PAGE_SLIDE_DURATION, Hide() moves it back out and deactivates it. Its buttons answer only
// while it lies still in its place: till then its input lock (a clear cover over the page,
// set in the scene) takes the taps. TeamPageView, MoreAppsView
// and PrivacyPageView are the three pages.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

class SlidingPage : public engine::Component {
public:
    // Seconds of a page's slide.
    static constexpr float PAGE_SLIDE_DURATION = 0.5f;

    // Covers the page while it slides, so that its buttons do nothing.
    engine::Ref<engine::Object> inputLock;

    // Hides the page at once; the first call remembers its place.
    void Setup();
    void Show();
    // Slides the page out; `onHidden` runs once it is gone (not when it was not shown).
    void Hide(std::function<void()> onHidden = {});
    // True from Show() until Hide() begins.
    bool IsShown() const { return _shown; }
    // True while the page slides.
    bool IsSliding() const { return static_cast<bool>(_slide); }

    // The width of the screen, in the units of `object`'s canvas.
    static float ScreenWidthOf(const engine::Object* object);

private:
    void SetInteractable(bool on);
    engine::Tween _slide;
    engine::Vec3 _place{};
    bool _shown = false;
    bool _placed = false;
};

class TeamPageView : public SlidingPage {
public:
    const char* TypeName() const override { return "TeamPageView"; }
};

class MoreAppsView : public SlidingPage {
public:
    const char* TypeName() const override { return "MoreAppsView"; }
};

class PrivacyPageView : public SlidingPage {
public:
    const char* TypeName() const override { return "PrivacyPageView"; }
};
