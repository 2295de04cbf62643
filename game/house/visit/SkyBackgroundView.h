#pragma once
// SkyBackgroundView: the skies behind the house; one of them is shown per visit.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/house/visit/HouseTypes.h"
#include "mvc/View.h"

namespace engine {
class Object;
}

class SkyBackgroundView : public mvc::View {
public:
    struct Background {
        SkyBackgroundId id = SkyBackgroundId::None;
        // The object holding that sky.
        engine::Ref<engine::Object> container;
    };

    // The first is the default.
    std::vector<Background> backgrounds;
    // Raised on the view's first frame.
    engine::Signal<> onStart;

    // Shows the sky `id` (the first one, with a warning, when there is none of that id).
    void SetUp(SkyBackgroundId id);
    // The sky shown last.
    SkyBackgroundId activeSky() const { return _active; }

    void Start() override { onStart.Raise(); }
    const char* TypeName() const override { return "SkyBackgroundView"; }
    // "sky=Yellow".
    std::string DebugText() const override;

private:
    SkyBackgroundId _active = SkyBackgroundId::None;
};
