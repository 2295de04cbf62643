#pragma once
// The house for a returning player, with mini-game scenes of its own: "MiniGameProbe" and
// "MiniGameProbeB" are the frame alone (view, music, back control), as every mini-game scene
// holds it. Helpers zoom into the dentist, tap its entrance and follow the curtain.

#include <string>
#include <utility>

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

// On the house fixture, or on one built on it (the missions' fixture, say).
template <class Base = HouseFixture>
struct MiniGameFixtureOn : Base {
    static constexpr const char* PROBE = "MiniGameProbe";
    static constexpr const char* PROBE_B = "MiniGameProbeB";
    static constexpr const char* ENTRANCE = "MiniGameEntrance_WhackAMole";

    template <class... Args>
    explicit MiniGameFixtureOn(Args&&... args) : Base(std::forward<Args>(args)...) {
        for (const char* name : {PROBE, PROBE_B})
            engine::SceneRegistry::Register(name, [name](engine::Scene& scene) {
                // The back control where the house has its home button.
                const content::SceneLayout layout = content::SceneLayout::Load(SceneNames::HOUSE);
                content::BuildMiniGameFrame(scene, name, layout.Root().Child("buttons").Child("home"));
            });
    }
    ~MiniGameFixtureOn() override {
        engine::SceneRegistry::Unregister(PROBE);
        engine::SceneRegistry::Unregister(PROBE_B);
    }

    MinigameLoaderView& entrance() { return *engine::Object::Find(ENTRANCE)->GetComponent<MinigameLoaderView>(); }
    MinigameLoaderMediator& loaderMediator() {
        return *static_cast<MinigameLoaderMediator*>(this->context().GetMediator(entrance()));
    }
    // The opacity of the curtain (1: the screen is covered).
    float Curtain() {
        engine::Object* o = this->runtime->scenes().GetScene(SceneNames::PERSISTENT_UI)->Find("UITransition");
        return o->GetComponent<UITransitionView>()->canvasGroup->alpha;
    }
    void ZoomIntoDentist() {
        this->TapCollider("RoomTouch_dentist");
        this->Seconds(1.3);
        ASSERT_EQ(this->CurrentRoom(), "dentist");
    }
    // Frames until `scene` is loaded (false when it never is).
    bool WaitForScene(const std::string& scene, int frames = 200) {
        for (int i = 0; i < frames && !this->runtime->scenes().IsLoaded(scene); ++i) this->runtime->StepFrames(1);
        return this->runtime->scenes().IsLoaded(scene);
    }
    // From the house zoomed into the dentist, through the entrance into `scene`, the curtain open.
    void EnterGame(const std::string& scene) {
        ZoomIntoDentist();
        ASSERT_FALSE(this->HasFatalFailure());
        entrance().sceneName = scene;
        this->TapCollider(ENTRANCE);
        ASSERT_TRUE(WaitForScene(scene));
        this->Seconds(1.2);
    }
    MiniGameView& gameView(const std::string& scene) {
        return *this->runtime->scenes().GetScene(scene)->Find(scene)->template GetComponent<MiniGameView>();
    }
};

using MiniGameFixture = MiniGameFixtureOn<>;
