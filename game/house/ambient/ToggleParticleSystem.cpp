/*
 * Starts or stops a particle effect in turn, with `active` holding what the next Toggle() will do
 * rather than what the effect does now.
 */
#include "game/house/ambient/ToggleParticleSystem.h"

#include "engine/render/ParticleSystem.h"

void ToggleParticleSystem::Toggle() {
    if (auto* particles = GetComponent<engine::ParticleSystem>()) {
        if (active) particles->Play();
        else particles->Stop();
    }
    // Flips even without a particle system. With `active` false at the start, the first call stops
    // the effect and the second plays it.
    active = !active;
}

bool ToggleParticleSystem::running() const {
    auto* particles = GetComponent<engine::ParticleSystem>();
    return particles && particles->isPlaying();
}

std::string ToggleParticleSystem::DebugText() const { return running() ? "water=on" : "water=off"; }
