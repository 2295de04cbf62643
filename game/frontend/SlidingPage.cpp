/*
 * Slides a page between its remembered place and one screen width to its right. Setup() has to run
 * first, because both slides are measured from the `_place` it records. Show() and Hide() each
 * kill the running slide before starting their own, and completion empties `_slide`, which is what
 * IsSliding() reads.
 */
#include "game/frontend/SlidingPage.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

float SlidingPage::ScreenWidthOf(const engine::Object* object) {
    auto* rt = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
    return canvas ? canvas->size().x : engine::Canvas::REFERENCE_WIDTH;
}

void SlidingPage::SetInteractable(bool on) {
    if (engine::Object* lock = inputLock.Get()) lock->SetActive(!on);
}

void SlidingPage::Setup() {
    if (_slide) _slide.Kill(false);
    _slide = {};
    // Recorded once only: on a later call a slide may have left the page away from its place.
    if (!_placed) _place = object()->transform.localPosition();
    _placed = true;
    object()->transform.SetLocalPosition(_place);
    _shown = false;
    SetInteractable(false);
    object()->SetActive(false);
}

void SlidingPage::Show() {
    if (_slide) _slide.Kill(false);
    _shown = true;
    engine::Object* page = object();
    SetInteractable(false);
    page->SetActive(true);
    // With a place at x = 0 and a width of 1920 the page starts at x = 1920, wherever a killed
    // slide had left it.
    page->transform.SetLocalPosition({_place.x + ScreenWidthOf(page), _place.y, _place.z});
    _slide = engine::Tweens::LocalMoveX(page, _place.x, PAGE_SLIDE_DURATION).SetEase(engine::Ease::OutCubic).OnComplete([this] {
        _slide = {};
        SetInteractable(true);
    });
}

void SlidingPage::Hide(std::function<void()> onHidden) {
    if (!_shown) return;
    if (_slide) _slide.Kill(false);
    _shown = false;
    SetInteractable(false);
    engine::Object* page = object();
    _slide = engine::Tweens::LocalMoveX(page, _place.x + ScreenWidthOf(page), PAGE_SLIDE_DURATION)
                 .SetEase(engine::Ease::InCubic)
                 .OnComplete([this, onHidden = std::move(onHidden)] {
                     _slide = {};
                     object()->transform.SetLocalPosition(_place);
                     object()->SetActive(false);
                     // Runs last, so the callback finds the page already inactive and back in its
                     // place.
                     if (onHidden) onHidden();
                 });
}
