#pragma once
// SortTheThings: the sorting game. Things of a few kinds lie in a heap on the table; the child
// drags each onto the area of its kind, where it is collected and scores the truncated square
// root of the seconds left. The game ends when everything is sorted or the time is up; the end
// panel shows the score (its replay control plays the scene anew, through the mini-game frame).
//
// Kinds are indices into `collectionAreas`. Positions: the borders are local units under
// `itemContainer`, which sits at the world origin unturned and unscaled, so they are world units
// for the drag test as well.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine
class SortTheThingsCollectionArea;
class SortTheThingsItem;

class SortTheThings : public engine::Component {
public:
    // Things are placed in the inner part of the play area: from left + START_X w over SPAN_X w,
    // from bottom + START_Y h over SPAN_Y h.
    static constexpr float PLACE_START_X = 0.2f, PLACE_SPAN_X = 0.8f;
    static constexpr float PLACE_START_Y = 0.3f, PLACE_SPAN_Y = 0.7f;
    // Largest turn of a thing about the view axis, degrees either way.
    static constexpr float MAX_TURN_DEGREES = 15;

    // Cloned once per thing; carries SortTheThingsItem, DragAndDropObject and a circle collider.
    engine::Prefab itemTemplate;
    engine::Ref<engine::Object> itemContainer;
    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> scoreLabelEnd;
    // Filled by the share of the time used.
    engine::Ref<engine::Image> timerImage;
    int amountItems = 16;
    int timeOutSeconds = 60;
    float borderTop = 4, borderBottom = -4, borderRight = 8, borderLeft = -8;
    std::vector<engine::Ref<SortTheThingsCollectionArea>> collectionAreas;
    engine::Ref<engine::Object> uiGame;
    engine::Ref<engine::Object> uiGameEnd;

    // Raised when a round ends (all sorted or the time up), with the score.
    engine::Signal<int> onGameEnded;

    // The score one thing earns when sorted with `timeRemaining` seconds left.
    static int ScoreFor(float timeRemaining);

    // The things not yet collected, front-most first once touched; the collected ones in order.
    const std::vector<SortTheThingsItem*>& items() const { return _items; }
    const std::vector<SortTheThingsItem*>& collectedItems() const { return _itemCollected; }
    int score() const { return _score; }
    float timeRemaining() const { return static_cast<float>(_timeRemainingMicros) / 1e6f; }
    bool isRunning() const { return _isRunning; }

    // The area test: strictly inside the borders.
    bool ShouldDrag(engine::Vec3 position) const;
    // Sets the clock as if `seconds` were left (development: scripts and tests).
    void SetTimeRemaining(float seconds);

    void Start() override;
    void Update(float dt) override;
    const char* TypeName() const override { return "SortTheThings"; }
    std::string DebugText() const override;

private:
    void OnItemTouched(SortTheThingsItem* item);
    void OnItemReleased(SortTheThingsItem* item);
    void OnCollectedItem(SortTheThingsItem* item);
    void TriggerGameEnd();
    void ShowScore();

    std::vector<SortTheThingsItem*> _items;
    std::vector<SortTheThingsItem*> _itemCollected;
    std::vector<engine::Connection> _connections;
    int _score = 0;
    int64_t _timeRemainingMicros = 0;
    bool _isRunning = false;
};
