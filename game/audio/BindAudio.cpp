/*
 * Creates the audio service in the active scene and offers the same instance as AudioSwitches.
 */
#include "game/audio/BindAudio.h"

#include "game/audio/AudioService.h"
#include "game/core/AudioSwitches.h"
#include "game/core/SceneFlow.h"
#include "mvc/Injector.h"

void BindAudio::Services(mvc::Injector& injector) {
    injector.BindSingleton<AudioService>();
    AudioService& audioService = injector.Get<AudioService>();
    // SceneFlow must be bound by now, which BindCore::Services does.
    audioService.Setup(injector.Get<SceneFlow>().ActiveScene());
    injector.BindReference<AudioSwitches>(audioService);
}

void BindAudio::Models(mvc::Injector&) {}

void BindAudio::Mediators(mvc::MediationBinder&) {}

void BindAudio::Commands(mvc::CommandBinder&) {}
