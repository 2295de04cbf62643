#pragma once
// UserControlledJigsawPuzzle: the drag base of the jigsaw. One finger picks a piece up (the
// front-most collider under it whose object is a "Piece"), carries it 0.4 nearer the camera
// and lets it go when lifted.

#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/minigames/puzzle/JigsawPuzzleCreator.h"

class UserControlledJigsawPuzzle : public JigsawPuzzleCreator {
public:
    // How far a held piece is lifted towards the camera, in world units.
    static constexpr float LIFT = 0.4f;

    // Raised with the piece when it is picked up and when it is let go.
    engine::Signal<engine::Object*> OnPiecePickup;
    engine::Signal<engine::Object*> OnPieceDrop;

    bool IsHoldingPiece() const { return _CurrentHoldingPiece.Get() != nullptr; }
    engine::Object* holdingPiece() const { return _CurrentHoldingPiece.Get(); }
    // Moves the held piece back by LIFT in depth (to the depth it was picked up at) and lets it go.
    void UnholdPiece();

    void Update(float dt) override;
    const char* TypeName() const override { return "UserControlledJigsawPuzzle"; }

protected:
    engine::Ref<engine::Object> _CurrentHoldingPiece;
    engine::Vec3 _CurrentHoldingPieceDPos;
    // Forgets the held piece without moving it (it was placed).
    void ReleaseHeldPiece() { _CurrentHoldingPiece.Reset(); }

private:
    int _fingerId = -1;
};
