/*
 * Switches the end screen on with its cheering loop and passes the button press on; the panel, the
 * confetti and the audio service may each be absent, and that step is then skipped.
 */
#include "game/missions/end/FinishedMissionView.h"

#include "engine/core/Object.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

void FinishedMissionView::Show() {
    if (content) content->SetActive(true);
    if (confetti) confetti->SetActive(true);
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayLoop(AudioId::KidsCheer);
}

void FinishedMissionView::OnContinue() {
    onContinue.Raise();
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->StopLoop(AudioId::KidsCheer);
}
