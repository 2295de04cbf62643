/*
 * Runs an endless routine that waits, picks a sound and plays it at the volume its area is heard
 * at. Audibility is taken once per sound, after the wait, so a later camera move does not change a
 * sound already started. Update only counts down the time that DebugText shows; the routine keeps
 * its own wait.
 */
#include "game/house/ambient/BackgroundAudio.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/house/ambient/AnimationSoundPair.h"
#include "game/house/ambient/AreaAudibility.h"

void BackgroundAudio::Start() { StartRoutine(Loop()); }

engine::Routine BackgroundAudio::Loop() {
    engine::Random& random = ambient::Random();
    while (true) {
        // Bounds the wrong way round, or equal, wait the lower one.
        _waiting = maxWaitingTime > minWaitingTime ? random.Range(minWaitingTime, maxWaitingTime) : minWaitingTime;
        engine::Log::Info("waitingtime: {0}", _waiting);
        _left = static_cast<float>(_waiting);
        // A wait of zero or less still gives up a frame, without which an empty list would spin
        // here for ever.
        if (_waiting > 0) co_await engine::WaitSeconds(static_cast<float>(_waiting));
        else co_await engine::NextFrame();
        if (backgroundSounds.empty()) continue;
        // The upper bound is excluded, so three sounds give an index of 0, 1 or 2.
        _lastIndex = random.Range(0, static_cast<int>(backgroundSounds.size()));
        engine::Log::Info("randomIndex: {0}", _lastIndex);
        // Heard as loud as its area is in view; not at all from a room off screen.
        _heard = AreaAudibility::Of(*object());
        if (_heard > 0) ambient::PlaySound(backgroundSounds[_lastIndex], _heard);
        // Rounds that were silent because the area was out of view count too.
        ++_plays;
    }
}

void BackgroundAudio::Update(float dt) {
    if (_left > 0) _left -= dt;
}

namespace {
std::string Volume(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}
}  // namespace

std::string BackgroundAudio::DebugText() const {
    char left[32];
    std::snprintf(left, sizeof left, "%.1f", _left > 0 ? _left : 0.0f);
    return "wait=" + std::to_string(_waiting) + " left=" + left + " plays=" + std::to_string(_plays) +
           (_lastIndex >= 0 ? " last=" + std::to_string(_lastIndex) + " heard=" + Volume(_heard) : std::string());
}
