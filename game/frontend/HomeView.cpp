/*
 * Fades the home screen's content in and out, scrolls its background and starts the scene changes
 * that leave it. Show and Hide end by raising onShown or onHidden, from the fade's callback or at
 * once when there is no content to fade, so whoever waits for the signal can go on. Scene changes
 * use the SceneFlow found in the context and name the home scene as the one to replace.
 */
#include "game/frontend/HomeView.h"

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "game/core/SceneFlow.h"
#include "game/core/SceneNames.h"
#include "game/frontend/ParallaxScrollingAnimation.h"
#include "game/ui/FadeableCanvasGroup.h"
#include "mvc/Context.h"

void HomeView::Show() {
    FadeableCanvasGroup* group = content.Get();
    if (!group) {
        onShown.Raise();
        return;
    }
    group->Appear([this] { onShown.Raise(); });
}

void HomeView::Hide() {
    FadeableCanvasGroup* group = content.Get();
    if (!group) {
        onHidden.Raise();
        return;
    }
    group->Disappear([this] { onHidden.Raise(); });
}

void HomeView::CancelCurrentTransition() {
    // Writes back the alpha the content has now, so it stays as faded as it is rather than jumping
    // to either end.
    if (FadeableCanvasGroup* group = content.Get()) group->SetAlpha(group->alpha());
}

void HomeView::SetTutorialLockedItems(bool locked) {
    for (auto& item : tutorialLockedItems)
        if (engine::Object* o = item.Get()) o->SetActive(!locked);
}

bool HomeView::SwitchToScene(const std::string& sceneName, const std::function<void()>& onFailed) {
    SceneFlow* flow = mvc::FindInContext<SceneFlow>();
    // Without a flow nothing is tried and `onFailed` is not called; the false result is the only
    // sign.
    if (!flow) return false;
    flow->FreeUnusedAssets();
    return flow->Replace(SceneNames::Home, sceneName, onFailed);
}

void HomeView::LeaveApplication() { engine::Platform::Quit(); }

void HomeView::ScrollUp(std::function<void()> onFinished) {
    if (ParallaxScrollingAnimation* animation = scrollingAnimation.Get())
        animation->RunReverse(SCROLLING_ANIMATION_DURATION, 0, std::move(onFinished));
}

void HomeView::ScrollDown(std::function<void()> onFinished) {
    if (ParallaxScrollingAnimation* animation = scrollingAnimation.Get()) {
        // A run records where the planes stand as their resting place. After ScrollUp they stand
        // at their starting offsets, so they must be put back first.
        animation->Reset();
        animation->Run(SCROLLING_ANIMATION_DURATION, 0, std::move(onFinished));
    }
}

void HomeView::ReplaceWith(const std::string& sceneName) {
    if (SceneFlow* flow = mvc::FindInContext<SceneFlow>()) flow->Replace(SceneNames::Home, sceneName);
}

void HomeView::TestOnMission() { ReplaceWith(SceneNames::MISSION_AMBULANCE_DESERT); }
void HomeView::TestOnMissionHeli() { ReplaceWith(SceneNames::MISSION_HELI_CITY); }
void HomeView::TestOnTutorial() { ReplaceWith(SceneNames::TUTORIAL_HOUSE); }
void HomeView::TestScrollingUp() { ScrollUp({}); }
void HomeView::TestScrollingDown() { ScrollDown({}); }
