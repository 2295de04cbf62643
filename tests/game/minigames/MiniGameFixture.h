#pragma once
// The house for a returning player, with mini-game scenes of its own: "MiniGameProbe" and
// "MiniGameProbeB" are the frame alone (view, music, back control), as every mini-game scene
// holds it. Helpers zoom into the dentist, tap its entrance and follow the curtain.

#include <string>

#include "../house/HouseFixture.h"
#include "content/layout/SceneLayout.h"
#include "content/scenes/MiniGameFrame.h"
#include "engine/ui/CanvasGroup.h"
#include "game/minigames/MiniGameEntrance.h"
#include "game/minigames/MiniGameMediator.h"
#include "game/minigames/MiniGameView.h"
#include "game/minigames/MinigameLoaderMediator.h"
#include "game/minigames/MinigameLoaderView.h"
#include "game/ui/UITransitionView.h"

struct MiniGameFixture : HouseFixture {
    static constexpr const char* PROBE = "MiniGameProbe";
    static constexpr const char* PROBE_B = "MiniGameProbeB";
    static constexpr const char* ENTRANCE = "MiniGameEntrance_WhackAMole";

    explicit MiniGameFixture(bool withAudio = false) : HouseFixture(withAudio) {
        for (const char* name : {PROBE, PROBE_B})
            engine::SceneRegistry::Register(name, [name](engine::Scene& scene) {
                // The back control where the house has its home button.
                const content::SceneLayout layout = content::SceneLayout::Load(SceneNames::HOUSE);
                content::BuildMiniGameFrame(scene, name, layout.Root().Child("buttons").Child("home"));
            });
    }
    ~MiniGameFixture() override {
        engine::SceneRegistry::Unregister(PROBE);
        engine::SceneRegistry::Unregister(PROBE_B);
    }

    MinigameLoaderView& entrance() { return *engine::Object::Find(ENTRANCE)->GetComponent<MinigameLoaderView>(); }
    MinigameLoaderMediator& loaderMediator() {
        return *static_cast<MinigameLoaderMediator*>(context().GetMediator(entrance()));
    }
    // The opacity of the curtain (1: the screen is covered).
    float Curtain() {
        engine::Object* o = runtime->scenes().GetScene(SceneNames::PERSISTENT_UI)->Find("UITransition");
        return o->GetComponent<UITransitionView>()->canvasGroup->alpha;
    }
    void ZoomIntoDentist() {
        TapCollider("RoomTouch_dentist");
        Seconds(1.3);
        ASSERT_EQ(CurrentRoom(), "dentist");
    }
    // Frames until `scene` is loaded (false when it never is).
    bool WaitForScene(const std::string& scene, int frames = 200) {
        for (int i = 0; i < frames && !runtime->scenes().IsLoaded(scene); ++i) runtime->StepFrames(1);
        return runtime->scenes().IsLoaded(scene);
    }
    // From the house zoomed into the dentist, through the entrance into `scene`, the curtain open.
    void EnterGame(const std::string& scene) {
        ZoomIntoDentist();
        ASSERT_FALSE(HasFatalFailure());
        entrance().sceneName = scene;
        TapCollider(ENTRANCE);
        ASSERT_TRUE(WaitForScene(scene));
        Seconds(1.2);
    }
    MiniGameView& gameView(const std::string& scene) {
        return *runtime->scenes().GetScene(scene)->Find(scene)->GetComponent<MiniGameView>();
    }
};
