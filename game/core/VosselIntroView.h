#pragma once
// VosselIntroView: the view of the logo intro SceneNames::VosselIntro. On its first frame (after
// registering with the context) it starts loading SceneNames::Home with its activation held back,
// hides `dummyText`, plays the logo movie full screen (a touch cancels it) and, when the movie
// is over, lets the home scene activate; the intro unloads itself once the home load's
// progress reaches 0.98.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "mvc/View.h"

namespace engine {
class AsyncOperation;
}

class VosselIntroView : public mvc::View {
public:
    // The movie shipped under data/movie/.
    static constexpr const char* MOVIE = "logo.mp4";
    // Progress of the home load at which the intro goes.
    static constexpr float HOME_READY_PROGRESS = 0.98f;

    // An object of the intro hidden at start.
    engine::Ref<engine::Object> dummyText;
    // The pending load of the home scene (held back until LoadHome()).
    std::shared_ptr<engine::AsyncOperation> gameIntroLoading;

    void Start() override;
    // Bound to the skip control; the same as LoadHome().
    void OnSkipClick();
    // Lets the pending home scene activate and starts CheckProgress. Only the first call acts
    // (the skip control and the end of the movie both lead here).
    void LoadHome();
    const char* TypeName() const override { return "VosselIntroView"; }

private:
    engine::Routine PlayIntro();
    engine::Routine CheckProgress();
    bool _homeAllowed = false;
};
