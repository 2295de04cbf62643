/*
 * Keeps a list of object references and moves their objects as one vertical column. List order
 * stands for top to bottom: LayOut hangs the other objects under the first live one, the slides
 * test an end of the column against _currentPosition before shifting it by _spacing, and Shuffle
 * trades slots and positions together.
 */
#include "game/minigames/puzzle/VerticalObjectSlider.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

// References whose object is gone are skipped, so callers need no null checks but may get fewer
// entries than the list holds.
std::vector<engine::Object*> VerticalObjectSlider::objects() const {
    std::vector<engine::Object*> out;
    for (const auto& r : _objectsInSlider)
        if (engine::Object* o = r.Get()) out.push_back(o);
    return out;
}

void VerticalObjectSlider::LayOut() {
    std::vector<engine::Object*> list = objects();
    if (list.empty()) return;
    if (list.size() == 1) {
        list[0]->transform.SetPosition({_currentPosition.x, _currentPosition.y + _spacing, 0});
        return;
    }
    // The first piece stays where it is and anchors the rest: at y 5 with spacing 1, the next two
    // land at 4 and 3.
    engine::Vec3 first = list[0]->transform.position();
    for (size_t i = 1; i < list.size(); ++i) {
        engine::Vec3 previous = list[i - 1]->transform.position();
        list[i]->transform.SetPosition({first.x, previous.y - _spacing, first.z});
    }
}

void VerticalObjectSlider::Add(engine::Object* piece) {
    if (!piece) return;
    _objectsInSlider.emplace_back(piece);
    LayOut();
}

void VerticalObjectSlider::Remove(engine::Object* piece) {
    auto it = std::find_if(_objectsInSlider.begin(), _objectsInSlider.end(), [piece](const auto& r) { return r.Get() == piece; });
    if (it == _objectsInSlider.end()) return;
    _objectsInSlider.erase(it);
    LayOut();
}

void VerticalObjectSlider::SlideUp() {
    std::vector<engine::Object*> list = objects();
    if (list.empty() || list.back()->transform.position().y >= _currentPosition.y) return;
    for (engine::Object* o : list) o->transform.Translate({0, _spacing, 0});
}

// The half spacing absorbs rounding from repeated shifts: with the point at 0 and spacing 1, a
// first piece at 2 moves to 1, while one at 1.0001 stays.
void VerticalObjectSlider::SlideDown() {
    std::vector<engine::Object*> list = objects();
    // Down as far as the first piece's resting place, one spacing above the slider's point, so
    // that a slide up can always be undone.
    if (list.empty() || list.front()->transform.position().y <= _currentPosition.y + _spacing + _spacing * 0.5f) return;
    for (engine::Object* o : list) o->transform.Translate({0, -_spacing, 0});
}

void VerticalObjectSlider::Shuffle(const PuzzlePieceMaker::SecondsClock& clock) {
    if (_objectsInSlider.size() < 2) return;
    engine::Random random = engine::Random::CreateWithSeed(static_cast<uint64_t>(clock ? clock() : PuzzlePieceMaker::CurrentSecondOfMinute()));
    for (int n = static_cast<int>(_objectsInSlider.size()); n >= 2; --n) {
        int k = random.Range(0, n - 2);
        engine::Object* a = _objectsInSlider[static_cast<size_t>(n - 1)].Get();
        engine::Object* b = _objectsInSlider[static_cast<size_t>(k)].Get();
        if (a && b) {
            engine::Vec3 pa = a->transform.position();
            a->transform.SetPosition(b->transform.position());
            b->transform.SetPosition(pa);
        }
        // Slots follow the positions, so the front of the list remains the top of the column, as
        // the slides expect.
        std::swap(_objectsInSlider[static_cast<size_t>(n - 1)], _objectsInSlider[static_cast<size_t>(k)]);
    }
}
