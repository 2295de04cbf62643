#pragma once
// VerticalObjectSlider: the column of loose pieces of the slider mode, one spacing apart,
// scrolled up and down by the slider buttons.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/puzzle/PuzzlePieceMaker.h"

namespace engine {
class Object;
}

class VerticalObjectSlider : public engine::Component {
public:
    float _spacing = 1;
    engine::Vec2 _currentPosition;

    void Add(engine::Object* piece);
    void Remove(engine::Object* piece);
    // Empties the list; nothing moves.
    void Clear() { _objectsInSlider.clear(); }
    void SlideUp();
    void SlideDown();
    // Shuffles the order (seeded with the clock's seconds), swapping places and positions.
    void Shuffle(const PuzzlePieceMaker::SecondsClock& clock);
    // Puts the pieces in a column below the first one.
    void LayOut();

    std::vector<engine::Object*> objects() const;
    const char* TypeName() const override { return "VerticalObjectSlider"; }

private:
    std::vector<engine::Ref<engine::Object>> _objectsInSlider;
};
