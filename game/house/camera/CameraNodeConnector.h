#pragma once
// CameraNodeConnector: the two room nodes of one floor, and the links of that floor to the
// floor above or below it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/house/camera/CameraNode.h"

class CameraNodeConnector : public engine::Component {
public:
    engine::Ref<CameraNode> nodeLeft;
    engine::Ref<CameraNode> nodeRight;

    // Links this floor with `other` above it (Up from here, Down from there).
    void ConnectTop(CameraNodeConnector& other);
    // Links this floor with `other` below it (Down from here, Up from there).
    void ConnectBottom(CameraNodeConnector& other);
    // Replaces `from`'s connections in `direction` by one to `to`, and `to`'s connections in the
    // inverse direction by one back to `from`.
    static void CreateMutualConnection(CameraNode* from, CameraNode* to, CameraNode::Connection::Direction direction);

    const char* TypeName() const override { return "CameraNodeConnector"; }

private:
    void Connect(CameraNodeConnector& other, CameraNode::Connection::Direction direction);
};
