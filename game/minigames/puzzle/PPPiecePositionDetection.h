#pragma once
// PPPiecePositionDetection: the target box of one cell. A piece entering the box of its own cell
// is placed; a piece entering another cell's box blinks and buzzes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

class PPPuzzleController;

class PPPiecePositionDetection : public engine::Component, public engine::IContactListener2D {
public:
    engine::Ref<PPPuzzleController> PPPuzzleControlerInstance;

    // The number after a name's prefix ("Piece12" from 5, "BackgroundCollider3" from 18), or -1.
    static int NumberAfter(const std::string& name, size_t prefixLength);

    void OnTriggerEnter2D(const engine::Collision2D& collision) override;
    const char* TypeName() const override { return "PPPiecePositionDetection"; }
};
