/*
 * Matches a piece to a target box by the numbers at the end of their object names, and tells the
 * controller whether the piece entered its own box or another one.
 */
#include "game/minigames/puzzle/PPPiecePositionDetection.h"

#include "engine/core/Object.h"
#include "game/minigames/puzzle/PPPuzzleController.h"

int PPPiecePositionDetection::NumberAfter(const std::string& name, size_t prefixLength) {
    // At most 9 digits are accepted, so the value built below always fits an int.
    if (name.size() <= prefixLength || name.size() > prefixLength + 9) return -1;
    int n = 0;
    for (size_t i = prefixLength; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

void PPPiecePositionDetection::OnTriggerEnter2D(const engine::Collision2D& collision) {
    engine::Object* piece = collision.otherObject;
    if (!piece || piece->name.find("Piece") == std::string::npos) return;
    PPPuzzleController* controller = PPPuzzleControlerInstance.Get();
    if (!controller) controller = object()->GetComponentInParent<PPPuzzleController>();
    if (!controller) return;
    const int pieceNumber = NumberAfter(piece->name, 5);
    const int boxNumber = NumberAfter(object()->name, 18);
    // A name without a plain number, such as "Piece" alone, gives -1 and the contact is ignored.
    if (pieceNumber < 0 || boxNumber < 0) return;
    if (pieceNumber == boxNumber) {
        controller->PiecePlaceFound(boxNumber, piece);
    } else {
        controller->WrongBoxTouched(piece);
    }
}
