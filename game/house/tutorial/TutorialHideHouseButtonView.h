#pragma once
// TutorialHideHouseButtonView: the mission screen's button back to the house, held back in the
// first mission.

#include "engine/core/Ref.h"
#include "mvc/View.h"

namespace engine {
class Object;
}

class TutorialHideHouseButtonView : public mvc::View {
public:
    engine::Ref<engine::Object> houseButton;

    void SetHouseButtonVisible(bool visible);
    const char* TypeName() const override { return "TutorialHideHouseButtonView"; }
};
