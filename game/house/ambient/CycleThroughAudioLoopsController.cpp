/*
 * Keeps at most one loop of the list going and adjusts its volume to the area's audibility. The
 * loop being played is remembered by its id, which stopping and volume changes use, while the
 * index says where in the list to go on. PlayCurrent does not stop an earlier loop, so NextState
 * calls StopCurrent first.
 */
#include "game/house/ambient/CycleThroughAudioLoopsController.h"

#include <cmath>
#include <cstdio>

#include "game/audio/AudioService.h"
#include "game/core/EnumExtensions.h"
#include "game/house/ambient/AreaAudibility.h"
#include "mvc/Context.h"

void CycleThroughAudioLoopsController::Start() { StartRoutine(StartLater()); }

engine::Routine CycleThroughAudioLoopsController::StartLater() {
    co_await engine::NextFrame();
    PlayCurrent();
}

void CycleThroughAudioLoopsController::PlayCurrent() {
    // Covers an empty list, where index 0 is already out of range.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(audioLoops.size())) return;
    _playing = audioLoops[_currentIndex];
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayLoop(_playing);
    // The loop is taken to begin at full volume, so the call below sends a new volume only if the
    // area is heard at less.
    _volume = 1;
    FollowAudibility();
}

void CycleThroughAudioLoopsController::FollowAudibility() {
    _sinceLook = 0;
    const float heard = AreaAudibility::Of(*object());
    // Differences under 0.01 are not passed on: at 0.50, a reading of 0.505 leaves the volume
    // alone.
    if (_playing == AudioId::None || std::fabs(heard - _volume) < 0.01f) return;
    _volume = heard;
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->SetLoopVolume(_playing, _volume);
}

void CycleThroughAudioLoopsController::Update(float dt) {
    // Ten looks a second follow a camera move closely enough.
    constexpr float LOOK_INTERVAL = 0.1f;
    if (_playing == AudioId::None) return;
    _sinceLook += dt;
    if (_sinceLook >= LOOK_INTERVAL) FollowAudibility();
}

void CycleThroughAudioLoopsController::StopCurrent() {
    if (_playing == AudioId::None) return;
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(_playing);
    _playing = AudioId::None;
}

void CycleThroughAudioLoopsController::NextState() {
    if (audioLoops.empty()) return;
    StopCurrent();
    // Wraps at the end: with three loops the index goes 0, 1, 2, 0.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(audioLoops.size());
    PlayCurrent();
}

// The index is kept, so a later NextState goes on from the loop after the one stopped here.
void CycleThroughAudioLoopsController::OnDisable() { StopCurrent(); }

std::string CycleThroughAudioLoopsController::DebugText() const {
    char volume[16];
    std::snprintf(volume, sizeof volume, " volume=%.2f", _volume);
    return "loop=" + std::to_string(_currentIndex) + " " + (_playing == AudioId::None ? std::string("silent") : EnumName(_playing) + volume);
}
