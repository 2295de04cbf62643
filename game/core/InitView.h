#pragma once
// InitView: the view of SceneNames::Init. On its first frame (after registering with the context)
// it requests the logo intro and then the persistent interface scene, both additive and
// asynchronous, and destroys the placeholder camera that shows until the intro arrives.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "mvc/View.h"

class InitView : public mvc::View {
public:
    // The placeholder camera of SceneNames::Init, so the first frame shows the game's colours.
    engine::Ref<engine::Object> cameraObject;

    void Start() override;
    const char* TypeName() const override { return "InitView"; }
};
