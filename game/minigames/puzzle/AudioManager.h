#pragma once
// AudioManager: the jigsaw's own two players, a looping music player (muted until
// ToggleMusic(true)) and an effects player. Music played while muted reaches the mixer (and is
// decoded) only once the player is unmuted.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class AudioManager : public engine::Component {
public:
    float MusicVolume = 1;
    float SFXVolume = 1;

    // Plays the clip once on the effects player; a missing clip is skipped.
    void PlaySFXSound(const std::shared_ptr<engine::AudioClip>& clip);
    // Sets the clip on the music player and plays it.
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip);
    // Mutes the player when `on` is false, unmutes it when true.
    void ToggleSFX(bool on);
    void ToggleMusic(bool on);

    bool musicMuted() const { return _musicMuted; }
    bool sfxMuted() const { return _sfxMuted; }
    // The clip the music player holds (null when none).
    std::shared_ptr<engine::AudioClip> musicClip() const;
    // True once music was played, muted or not.
    bool musicPlaying() const;
    // The effects played so far, by clip path, oldest first.
    const std::vector<std::string>& effectsPlayed() const { return _effectsPlayed; }

    void Awake() override;
    const char* TypeName() const override { return "AudioManager"; }
    std::string DebugText() const override;

private:
    void ApplyVolumes();
    engine::AudioSource* _music = nullptr;
    engine::AudioSource* _effects = nullptr;
    bool _musicMuted = true;
    bool _musicOn = false;
    bool _sfxMuted = false;
    std::vector<std::string> _effectsPlayed;
};
