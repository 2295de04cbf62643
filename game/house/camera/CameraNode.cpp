/*
 * Stores a camera stop's outgoing connections as a plain list searched by direction. The list may
 * hold several entries for one direction, and readers skip entries whose node is null.
 * CameraControllerHouseView moves along a direction only when GetConnections() returns a single
 * node.
 */
#include "game/house/camera/CameraNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Object.h"

namespace {
// The name a node goes by in dumps: its room's (the parent's) name, or its own.
std::string NodeName(const CameraNode& node) {
    engine::Object* o = node.object();
    return o->parent() ? o->parent()->name : o->name;
}
}  // namespace

RH_ENUM_DEFINE_NAMED(CameraNode::Connection::Direction, "CameraNode.Connection.Direction", CAMERA_NODE_DIRECTION_VALUES)

CameraNode::Connection::Direction CameraNode::Connection::GetInverse(Direction direction) {
    switch (direction) {
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        case Direction::Right: return Direction::Left;
        case Direction::Left: return Direction::Right;
    }
    // Reached only by a value outside the four directions, which comes back unchanged.
    return direction;
}

float CameraNode::x() const { return transform().position().x; }
float CameraNode::y() const { return transform().position().y; }

void CameraNode::RemoveConnections(Connection::Direction direction) {
    std::erase_if(connections, [direction](const Connection& c) { return c.direction == direction; });
}

// Changes this node only; the way back needs its own call on the other node. Nothing is replaced,
// so a second call for the same direction makes GetConnections() return both.
void CameraNode::AddConnection(Connection::Direction direction, CameraNode* node) { connections.push_back({direction, node}); }

std::vector<CameraNode*> CameraNode::GetConnections(Connection::Direction direction) const {
    std::vector<CameraNode*> out;
    for (const Connection& c : connections)
        if (c.direction == direction && c.node) out.push_back(c.node.Get());
    return out;
}

std::string CameraNode::DebugText() const {
    std::string text = fmt::format("size={}", cameraSize);
    for (const Connection& c : connections) {
        // NodeName() takes a reference, so an empty connection must be skipped first.
        if (!c.node) continue;
        text.append(" ").append(EnumName(c.direction)).append("=").append(NodeName(*c.node));
    }
    return text;
}
