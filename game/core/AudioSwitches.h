#pragma once
// AudioSwitches: the music and effects switches that the player state stores, as the audio
// service answers them (bound by the audio subsystem to its service).

class AudioSwitches {
public:
    virtual void SetEffectsActive(bool active) = 0;
    virtual void SetMusicActive(bool active) = 0;

protected:
    ~AudioSwitches() = default;
};
