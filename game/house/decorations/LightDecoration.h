#pragma once
// LightDecoration: a lamp a tap switches on and off, with a click each way. Each visit it starts
// on or off by chance.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioId.h"

namespace engine {
class Object;
}

class LightDecoration : public engine::Component {
public:
    // Shown while the light is on (its glow), and while it is off.
    engine::Ref<engine::Object> on;
    engine::Ref<engine::Object> off;
    AudioId audioIdSwitchOn = AudioId::LightOn;
    AudioId audioIdSwitchOff = AudioId::LightOff;

    // A tap: switches it with its sound.
    void OnTouch();

    bool isOn() const { return _isOn; }

    void Awake() override;
    const char* TypeName() const override { return "LightDecoration"; }
    // "on" or "off".
    std::string DebugText() const override { return _isOn ? "on" : "off"; }

private:
    void Show(bool isOn);
    bool _isOn = false;
};
