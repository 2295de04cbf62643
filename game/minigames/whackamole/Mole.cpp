/*
 * Ties a figure's touchability to its box collider: SetEnabled switches the collider, touchable
 * reads it back, and DebugText reports it. A figure without that collider ignores SetEnabled and
 * counts as not touchable.
 */
#include "game/minigames/whackamole/Mole.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"

RH_ENUM_DEFINE_NAMED(Mole::State, "Mole.State", MOLE_STATE_VALUES)

void Mole::SetEnabled(bool enabled) {
    if (auto* box = object()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(enabled);
}

bool Mole::touchable() const {
    auto* box = object()->GetComponent<engine::BoxCollider2D>();
    return box && box->enabled();
}

std::string Mole::DebugText() const {
    return "column=" + std::to_string(column) + (good ? " toothbrush" : " monster") + " state=" + EnumName(state) +
           " touchable=" + (touchable() ? "True" : "False");
}
