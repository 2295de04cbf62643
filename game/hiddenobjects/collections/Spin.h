#pragma once
// Spin: turns its object slowly for ever: the shine behind a character who just levelled up.

#include "engine/core/Component.h"

class Spin : public engine::Component {
public:
    float secondsPerTurn = 12;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Spin"; }
};
