/*
 * Runs a timed sorting round. Start clones the things, gives them random kinds and connects their
 * signals and those of the areas; from then on the round is driven by these signals and by the
 * clock in Update. A touch reorders _items, a release may play the wrong-drop sound, and a
 * collected thing moves from _items to _itemCollected and adds to the score. An emptied _items or
 * a spent clock leads to TriggerGameEnd, which closes the round once.
 */
#include "game/minigames/sorting/SortTheThings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioService.h"
#include "game/minigames/sorting/SortTheThingsCollectionArea.h"
#include "game/minigames/sorting/SortTheThingsItem.h"
#include "mvc/Context.h"

namespace {

// Without an AudioService in the context the effect is skipped and the game goes on.
void PlayEffect(AudioId id) {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(id);
}

}  // namespace

// The cast drops the fraction: 60 s left gives 7, 10 s gives 3, and less than 1 s gives 0. The
// absolute value keeps a negative time from producing NaN.
int SortTheThings::ScoreFor(float timeRemaining) { return static_cast<int>(std::sqrt(std::fabs(timeRemaining))); }

// The depth is not tested. A refused target is not clamped to the border: the thing keeps its last
// accepted position until the finger is back inside.
bool SortTheThings::ShouldDrag(engine::Vec3 p) const {
    return borderBottom < p.y && p.y < borderTop && borderLeft < p.x && p.x < borderRight;
}

void SortTheThings::Start() {
    engine::Object* container = itemContainer.Get();
    if (!container || !itemTemplate) {
        engine::Log::Error("[SortTheThings::Start] No item container or item template: nothing to sort");
        return;
    }
    const int kinds = static_cast<int>(collectionAreas.size());
    const float w = borderRight - borderLeft;
    const float h = borderTop - borderBottom;
    engine::Random& random = engine::Random::Shared();
    for (int i = 0; i < amountItems; ++i) {
        const int kind = random.Range(0, kinds);
        engine::Object* clone = engine::Instantiate(itemTemplate, container);
        clone->name = "SortItem_" + std::to_string(i);
        // With the default borders, x starts at -8 + 0.2 * 16 = -4.8 and spans 12.8 up to 8; y
        // starts at -4 + 0.3 * 8 = -1.6 and spans 5.6 up to 4.
        const float x = borderLeft + PLACE_START_X * w + PLACE_SPAN_X * w * random.Value();
        const float y = borderBottom + PLACE_START_Y * h + PLACE_SPAN_Y * h * random.Value();
        // The index serves as depth, so overlapping things have a definite order from the start;
        // OnItemTouched renumbers it later.
        clone->transform.SetLocalPosition({x, y, static_cast<float>(i)});
        clone->transform.SetLocalEulerAngles({0, 0, random.Range(-MAX_TURN_DEGREES, MAX_TURN_DEGREES)});
        auto* item = clone->GetComponent<SortTheThingsItem>();
        if (!item) {
            engine::Log::Error("[SortTheThings::Start] The item template has no SortTheThingsItem");
            engine::Destroy(clone);
            // A clone without the component never enters _items, so the round does not wait for it
            // to be sorted.
            continue;
        }
        item->SetTypeId(kind);
        item->shouldDrag = [this](engine::Vec3 p) { return ShouldDrag(p); };
        _connections.push_back(item->onTouched.Connect([this](SortTheThingsItem* touched) { OnItemTouched(touched); }));
        _connections.push_back(item->onReleased.Connect([this](SortTheThingsItem* released) { OnItemReleased(released); }));
        clone->SetActive(true);
        _items.push_back(item);
    }
    for (int i = 0; i < kinds; ++i) {
        SortTheThingsCollectionArea* area = collectionAreas[i].Get();
        if (!area) continue;
        area->SetTypeId(i);
        _connections.push_back(area->onCollectedItem.Connect([this](SortTheThingsItem* item) { OnCollectedItem(item); }));
    }
    ShowScore();
    _isRunning = true;
    // Widened before multiplying, because a 32-bit product would overflow above 2147 seconds.
    _timeRemainingMicros = static_cast<int64_t>(timeOutSeconds) * 1000000;
    if (engine::Image* timer = timerImage.Get()) timer->fillAmount = 0;
    if (engine::Object* ui = uiGame.Get()) ui->SetActive(true);
    if (engine::Object* end = uiGameEnd.Get()) end->SetActive(false);
    engine::Log::Info("[SortTheThings::Start] {0} things of {1} kinds, {2} s", amountItems, kinds, timeOutSeconds);
}

// The timer picture and the end of the round follow at the next Update; a value of zero or less
// ends a running round there.
void SortTheThings::SetTimeRemaining(float seconds) { _timeRemainingMicros = std::llround(static_cast<double>(seconds) * 1e6); }

void SortTheThings::OnItemTouched(SortTheThingsItem* item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (it == _items.end()) return;
    // Brings the touched thing to the front and keeps the order of the others: touching C in A, B,
    // C gives C, A, B, which then get depths 0, 1, 2.
    std::rotate(_items.begin(), it, it + 1);
    for (size_t i = 0; i < _items.size(); ++i) {
        engine::Vec3 p = _items[i]->transform().localPosition();
        _items[i]->transform().SetLocalPosition({p.x, p.y, static_cast<float>(i)});
    }
    PlayEffect(AudioId::GamesSortPick);
}

// Chooses a sound and nothing else; a drop on the matching area is handled through that area's
// trigger and OnCollectedItem. Returning at the first wrong area keeps the sound from playing
// twice where areas overlap.
void SortTheThings::OnItemReleased(SortTheThingsItem* item) {
    if (!_isRunning) return;
    const engine::Vec2 at = item->transform().position().xy();
    for (const engine::Ref<SortTheThingsCollectionArea>& ref : collectionAreas) {
        const SortTheThingsCollectionArea* area = ref.Get();
        if (area && area->typeId() != item->typeId() && area->Contains(at)) {
            PlayEffect(AudioId::GamesSortWrongDrop);
            return;
        }
    }
}

void SortTheThings::OnCollectedItem(SortTheThingsItem* item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    // A thing that is no longer listed was already collected, so a repeated trigger cannot score
    // it twice.
    if (it == _items.end()) return;
    _items.erase(it);
    _itemCollected.push_back(item);
    item->AnimateCollect();
    _score += ScoreFor(timeRemaining());
    ShowScore();
    PlayEffect(AudioId::GamesSortCollect);
    // Must come after the score is added, since ending the round writes _score to the end label
    // and passes it to the listeners.
    if (_items.empty()) TriggerGameEnd();
}

void SortTheThings::Update(float dt) {
    if (!_isRunning) return;
    // The clock counts whole microseconds: a frame of 0.016 s takes off 16000. With 45 of 60
    // seconds left the timer picture is filled to 0.25.
    _timeRemainingMicros -= std::llround(static_cast<double>(dt) * 1e6);
    if (_timeRemainingMicros > 0) {
        if (engine::Image* timer = timerImage.Get())
            timer->fillAmount = 1 - static_cast<float>(_timeRemainingMicros) / (static_cast<float>(timeOutSeconds) * 1e6f);
    } else {
        TriggerGameEnd();
    }
}

void SortTheThings::TriggerGameEnd() {
    // Both the last collected thing and the clock can lead here. Clearing the flag before anything
    // else lets the first call win and shows listeners of onGameEnded a round that is no longer
    // running.
    if (!_isRunning) return;
    _isRunning = false;
    if (engine::Label* end = scoreLabelEnd.Get()) end->SetText(std::to_string(_score));
    if (engine::Object* ui = uiGame.Get()) ui->SetActive(false);
    if (engine::Object* end = uiGameEnd.Get()) end->SetActive(true);
    PlayEffect(AudioId::GamesSortEnd);
    engine::Log::Info("[SortTheThings::TriggerGameEnd] Sorted {0} of {1}, score {2}", static_cast<int>(_itemCollected.size()),
                      static_cast<int>(_itemCollected.size() + _items.size()), _score);
    onGameEnded.Raise(_score);
}

void SortTheThings::ShowScore() {
    if (engine::Label* label = scoreLabel.Get()) label->SetText(std::to_string(_score));
}

std::string SortTheThings::DebugText() const {
    return "score=" + std::to_string(_score) + " left=" + std::to_string(_items.size()) + (_isRunning ? " running" : " ended");
}
