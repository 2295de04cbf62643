/*
 * Links two floors room by room, right node to right node and left to left. Each link is written
 * in both directions, so the way back always mirrors the way there.
 */
#include "game/house/camera/CameraNodeConnector.h"

using Direction = CameraNode::Connection::Direction;

void CameraNodeConnector::ConnectTop(CameraNodeConnector& other) { Connect(other, Direction::Up); }

void CameraNodeConnector::ConnectBottom(CameraNodeConnector& other) { Connect(other, Direction::Down); }

void CameraNodeConnector::Connect(CameraNodeConnector& other, Direction direction) {
    CreateMutualConnection(nodeRight.Get(), other.nodeRight.Get(), direction);
    CreateMutualConnection(nodeLeft.Get(), other.nodeLeft.Get(), direction);
}

void CameraNodeConnector::CreateMutualConnection(CameraNode* from, CameraNode* to, Direction direction) {
    // With a node missing on one side, the other side is still linked.
    if (!from || !to) return;
    // Clearing first keeps a repeated call from stacking duplicate edges.
    from->RemoveConnections(direction);
    from->AddConnection(direction, to);
    Direction inverse = CameraNode::Connection::GetInverse(direction);
    to->RemoveConnections(inverse);
    to->AddConnection(inverse, from);
}
