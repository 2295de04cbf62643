#pragma once
// MissionEndStage: stands in for a mission's flow: uncovers the screen on its first frame and
// finishes the mission FINISH_AFTER seconds later.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class MissionEndStage : public engine::Component {
public:
    // Seconds from the start of the scene to MISSION_FINISHED: the curtain has opened by then.
    static constexpr float FINISH_AFTER = 1.5f;

    void Start() override;
    const char* TypeName() const override { return "MissionEndStage"; }

private:
    engine::Routine FinishLater(float delay);
};
