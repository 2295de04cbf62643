#pragma once
// Interface tweens in the style of Tweens.h: opacity and colour of images and labels, group
// opacity, fill amount. Each tween targets the component it animates (it dies with it;
// Tweens::Kill(component) finds it).
//
//   Tweens::Fade(canvasGroup, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete(done);

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

namespace Tweens {

// Opacity (colour alpha) of an image or label to `end` (0..1).
Tween Fade(Graphic* graphic, float end, float duration);
// Colour, alpha included, of an image or label.
Tween Tint(Graphic* graphic, Color end, float duration);
// Group opacity to `end` (0..1).
Tween Fade(CanvasGroup* group, float end, float duration);
// An image's fill amount to `end` (0..1).
Tween FillAmount(Image* image, float end, float duration);

}  // namespace Tweens
}  // namespace engine
