#pragma once
// CameraNode: a place where the house camera can rest. Its world position is the camera's
// position there (depth included); `cameraSize` is the orthographic half-height for a 16:9
// screen. Nodes form a graph through one-way connections in four directions.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/EnumExtensions.h"

class CameraNode : public engine::Component {
public:
    // One outgoing edge of the graph; a two-way link is two connections.
    struct Connection {
#define CAMERA_NODE_DIRECTION_VALUES(X) X(Up, 0) X(Right, 1) X(Down, 2) X(Left, 3)
        enum class Direction : int32_t { CAMERA_NODE_DIRECTION_VALUES(RH_ENUM_VALUE) };
        // Up <-> Down, Right <-> Left.
        static Direction GetInverse(Direction direction);

        Direction direction = Direction::Up;
        engine::Ref<CameraNode> node;
    };

    // Orthographic half-height in world units for a 16:9 screen (5.4 shows one room).
    float cameraSize = 5.4f;
    std::vector<Connection> connections;

    // The node's world position.
    float x() const;
    float y() const;
    // Removes every connection with this direction.
    void RemoveConnections(Connection::Direction direction);
    // Adds a connection to `node` in `direction`.
    void AddConnection(Connection::Direction direction, CameraNode* node);
    // The live targets of the connections with this direction, in order.
    std::vector<CameraNode*> GetConnections(Connection::Direction direction) const;

    const char* TypeName() const override { return "CameraNode"; }
    // "size=5.4 Up=xray Right=reception", the targets by their room's name.
    std::string DebugText() const override;
};

RH_ENUM_FUNCTIONS(CameraNode::Connection::Direction)
