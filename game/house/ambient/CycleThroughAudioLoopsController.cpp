#include "game/house/ambient/CycleThroughAudioLoopsController.h"

#include "game/audio/AudioService.h"
#include "game/core/EnumExtensions.h"
#include "mvc/Context.h"

void CycleThroughAudioLoopsController::Start() { StartRoutine(StartLater()); }

engine::Routine CycleThroughAudioLoopsController::StartLater() {
    co_await engine::NextFrame();
    PlayCurrent();
}

void CycleThroughAudioLoopsController::PlayCurrent() {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(audioLoops.size())) return;
    _playing = audioLoops[_currentIndex];
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayLoop(_playing);
}

void CycleThroughAudioLoopsController::StopCurrent() {
    if (_playing == AudioId::None) return;
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(_playing);
    _playing = AudioId::None;
}

void CycleThroughAudioLoopsController::NextState() {
    if (audioLoops.empty()) return;
    StopCurrent();
    _currentIndex = (_currentIndex + 1) % static_cast<int>(audioLoops.size());
    PlayCurrent();
}

void CycleThroughAudioLoopsController::OnDisable() { StopCurrent(); }

std::string CycleThroughAudioLoopsController::DebugText() const {
    return "loop=" + std::to_string(_currentIndex) + " " + (_playing == AudioId::None ? std::string("silent") : EnumName(_playing));
}
