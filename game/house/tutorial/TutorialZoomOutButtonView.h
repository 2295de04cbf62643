#pragma once
// TutorialZoomOutButtonView: the hand that points at the zoom-out button the first time ever the
// child zooms into a room.

#include "engine/core/Ref.h"
#include "mvc/View.h"

namespace engine {
class Object;
}

class TutorialZoomOutButtonView : public mvc::View {
public:
    engine::Ref<engine::Object> hintContainer;

    void SetTutorialActive(bool active);
    const char* TypeName() const override { return "TutorialZoomOutButtonView"; }
};
