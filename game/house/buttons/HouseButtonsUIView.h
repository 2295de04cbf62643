#pragma once
// HouseButtonsUIView: the corner buttons of the house screen: home while zoomed out, zoom-out
// while zoomed in. A shown button fades in; a hidden one fades out, then goes inactive.

#include "engine/core/Ref.h"
#include "mvc/View.h"

class FadeableCanvasGroup;

class HouseButtonsUIView : public mvc::View {
public:
    engine::Ref<FadeableCanvasGroup> homeButton;
    engine::Ref<FadeableCanvasGroup> zoomOutButton;

    void SetHomeButtonVisible(bool visible);
    void SetZoomOutButtonVisible(bool visible);

    const char* TypeName() const override { return "HouseButtonsUIView"; }

private:
    static void SetVisible(FadeableCanvasGroup* group, bool visible);
};
