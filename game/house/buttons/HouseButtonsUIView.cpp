/*
 * Shows and hides two buttons through one shared helper that pairs each fade with the object's
 * active flag.
 */
#include "game/house/buttons/HouseButtonsUIView.h"

#include "engine/core/Object.h"
#include "game/ui/FadeableCanvasGroup.h"

void HouseButtonsUIView::SetHomeButtonVisible(bool visible) { SetVisible(homeButton.Get(), visible); }

void HouseButtonsUIView::SetZoomOutButtonVisible(bool visible) { SetVisible(zoomOutButton.Get(), visible); }

void HouseButtonsUIView::SetVisible(FadeableCanvasGroup* group, bool visible) {
    if (!group) return;
    if (visible) {
        // Active first, so that the fade-in has a visible object to work on.
        group->object()->SetActive(true);
        group->FadeIn({});
        return;
    }
    // The group may be destroyed before the fade ends, so the callback checks a Ref instead of
    // using the raw pointer.
    engine::Ref<FadeableCanvasGroup> ref(group);
    group->FadeOut([ref] {
        if (ref) ref->object()->SetActive(false);
    });
}
