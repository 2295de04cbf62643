#pragma once
// HomeView: the home screen: the play button, the settings button (behind the parental gate),
// the collections and parent-area buttons where the scene has them, and the layered background.
// Its content fades in and out; scene changes start from here.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/ui/UIScreenView.h"

namespace engine {
class Object;
}
namespace QuillmossUtils {
class QMGateView;
}
class FadeableCanvasGroup;
class ParallaxScrollingAnimation;

class HomeView : public QuillmossUtils::UIScreenView {
public:
    // Seconds of a background scroll.
    static constexpr float SCROLLING_ANIMATION_DURATION = 5.0f;

    engine::Signal<> onOpenRewards;
    engine::Signal<> onStart;
    engine::Signal<> onParentArea;
    engine::Signal<> onOpenSettings;

    // Buttons hidden on the very first visit.
    std::vector<engine::Ref<engine::Object>> tutorialLockedItems;
    // The screen's content, faded in and out.
    engine::Ref<FadeableCanvasGroup> content;
    engine::Ref<ParallaxScrollingAnimation> scrollingAnimation;
    // The parental gate in front of the settings.
    engine::Ref<QuillmossUtils::QMGateView> gate;

    // Bound to the screen's buttons.
    void OnStart() { onStart.Raise(); }
    void OnRewards() { onOpenRewards.Raise(); }
    void OnParentArea() { onParentArea.Raise(); }
    void OnOpenSettings() { onOpenSettings.Raise(); }

    void Show() override;
    void Hide() override;
    void CancelCurrentTransition() override;
    // Each tutorial-locked item is active exactly when `locked` is false.
    void SetTutorialLockedItems(bool locked);
    // Releases unused resources, then replaces the home scene with `sceneName` through the scene
    // flow. A scene that cannot be loaded leaves the home scene where it is: false, after
    // `onFailed`.
    bool SwitchToScene(const std::string& sceneName, const std::function<void()>& onFailed = {});
    // Quits the application.
    void LeaveApplication();
    // Runs the background in reverse, then `onFinished`.
    void ScrollUp(std::function<void()> onFinished);
    // Resets the background and runs it forward, then `onFinished`.
    void ScrollDown(std::function<void()> onFinished);

    // Development controls, not used by the game itself.
    void TestOnMission();
    void TestOnMissionHeli();
    void TestOnTutorial();
    void TestScrollingUp();
    void TestScrollingDown();
    const char* TypeName() const override { return "HomeView"; }

private:
    void ReplaceWith(const std::string& sceneName);
};
