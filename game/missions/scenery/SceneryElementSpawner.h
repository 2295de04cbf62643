#pragma once
// SceneryElementSpawner: an endless band of scenery pieces along x. When created it lays
// `amountElements` pieces edge to edge, drawn from its templates in shuffled rounds; every
// frame a piece lying more than `shiftDistance` behind the anchor moves to the front. Pieces
// are made once and only moved afterwards. FinishWith closes the band with a destination
// piece and hides what lies beyond the visible reach. Templates are builders, so no template
// piece stands in the scene to be hidden.
//
// SceneryElement: the length (`width`, world units) a piece takes along the band.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/EnumExtensions.h"

namespace engine {
class Object;
}

class SceneryElement : public engine::Component {
public:
    // Length of the piece along the band, in world units.
    float width = 0;
    const char* TypeName() const override { return "SceneryElement"; }
    std::string DebugText() const override;
};

class SceneryElementSpawner : public engine::Component {
public:
#define SCENERY_SPAWNER_DIRECTION_VALUES(X) X(Left, 0) X(Right, 1)
    enum class Direction : int32_t { SCENERY_SPAWNER_DIRECTION_VALUES(RH_ENUM_VALUE) };

    // Pieces in the band.
    int amountElements = 4;
    // How far (world units) a piece may lie behind the anchor before it moves to the front;
    // also the visible reach ahead when finishing.
    float shiftDistance = 60;
    // The way the band grows and the vehicle travels.
    Direction direction = Direction::Right;
    // The object whose world x the band is measured against (the vehicle).
    engine::Ref<engine::Object> positionAnchor;
    // Templates of the pieces; each builds an object with a SceneryElement.
    std::vector<engine::Prefab> prefabs;

    // Stops recycling and closes the band with `element` (may be null): the first piece out of
    // reach ahead is replaced by it; that piece and every one beyond it are hidden.
    void FinishWith(SceneryElement* element);
    void Finish() { FinishWith(nullptr); }

    // The pieces of the band in creation order.
    const std::vector<engine::Ref<SceneryElement>>& sceneryElements() const { return _sceneryElements; }
    float currentXOffset() const { return _currentXOffset; }
    bool shouldSpawn() const { return _shouldSpawn; }
    // Pieces made since the spawner was created (they are all made then, when it is built).
    int createdCount() const { return _createdCount; }
    // Times a piece was moved to the front.
    int recycledCount() const { return _recycledCount; }

    void Awake() override;
    void Update(float dt) override;
    std::string DebugText() const override;
    const char* TypeName() const override { return "SceneryElementSpawner"; }

private:
    float Sign() const { return direction == Direction::Right ? 1.0f : -1.0f; }
    // Puts `element` at the far end of the band.
    void PlaceAtFront(SceneryElement& element);

    std::vector<engine::Ref<SceneryElement>> _sceneryElements;
    float _currentXOffset = 0;
    bool _shouldSpawn = false;
    int _createdCount = 0;
    int _recycledCount = 0;
};

RH_ENUM_FUNCTIONS(SceneryElementSpawner::Direction)
