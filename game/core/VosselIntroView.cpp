/*
 * Two routines share the pending home load. PlayIntro() starts it and waits out the movie;
 * CheckProgress() waits for the load itself and then unloads the intro. The skip control and the
 * end of the movie meet in LoadHome(), the step between the two.
 */
#include "game/core/VosselIntroView.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/movie/MoviePlayer.h"
#include "game/core/SceneFlow.h"
#include "game/core/SceneNames.h"
#include "mvc/Context.h"

void VosselIntroView::Start() { StartRoutine(PlayIntro()); }

engine::Routine VosselIntroView::PlayIntro() {
    SceneFlow* flow = mvc::FindInContext<SceneFlow>();
    gameIntroLoading = flow ? flow->Load(SceneNames::Home) : nullptr;
    // Held back before the movie starts; otherwise a fast load could bring up the home scene in
    // the middle of it.
    if (gameIntroLoading) gameIntroLoading->allowSceneActivation = false;
    if (dummyText) dummyText->SetActive(false);
    engine::MoviePlayer* movies = engine::Runtime::CurrentService<engine::MoviePlayer>();
    // With no player, or when Play() returns false, nothing is awaited and the home scene is let
    // through at once.
    if (!movies) engine::Log::Warning("[VosselIntroView::PlayIntro] No movie player; {0} is not shown", MOVIE);
    else if (movies->Play(MOVIE)) co_await engine::WaitForMovie();
    LoadHome();
}

void VosselIntroView::OnSkipClick() { LoadHome(); }

void VosselIntroView::LoadHome() {
    // The null test also protects CheckProgress(), which uses the load without testing it.
    if (_homeAllowed || !gameIntroLoading) return;
    _homeAllowed = true;
    gameIntroLoading->allowSceneActivation = true;
    StartRoutine(CheckProgress());
}

engine::Routine VosselIntroView::CheckProgress() {
    while (gameIntroLoading->progress < HOME_READY_PROGRESS) co_await engine::NextFrame();
    if (SceneFlow* flow = mvc::FindInContext<SceneFlow>()) flow->Unload(SceneNames::VosselIntro);
}
