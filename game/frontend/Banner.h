#pragma once
// Banner: one banner design. Show() slides it down from 300 units above its place after a short
// wait (or shows it in place at once when it was already up); Hide() slides it up and away.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class Banner : public engine::Component {
public:
    static constexpr float UI_TRANSITION_DURATION = 0.75f;
    // How far above its place the banner starts and goes, in canvas units.
    static constexpr float SLIDE_DISTANCE = 300.0f;

    void Awake() override;
    void Show(bool alreadyActive);
    void Hide();
    // True while it slides in or out.
    bool IsSliding() const { return static_cast<bool>(_slide); }
    const char* TypeName() const override { return "Banner"; }

private:
    engine::Tween _slide;
    engine::Vec3 _place{};
};
