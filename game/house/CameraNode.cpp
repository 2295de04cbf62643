/*
 * Keeps a camera node's links to its neighbours as a flat list of direction and node, and answers
 * queries by scanning it. Several links may share one direction, and each runs one way only, so a
 * path back needs its own entry on the other node, for which GetInverse gives the direction. The
 * enum helpers supply the names used in the debug text.
 */
#include "game/house/CameraNode.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace {
// The numbers must agree with the enum's values, because names are looked up by number.
const EnumEntry DIRECTION_ENTRIES[] = {
    {0, "Up"},
    {1, "Right"},
    {2, "Down"},
    {3, "Left"},
};

// The name a node goes by in dumps: its room's (the parent's) name, or its own.
std::string NodeName(const CameraNode& node) {
    engine::Object* o = node.object();
    return o->parent() ? o->parent()->name : o->name;
}
}  // namespace

const EnumInfo& EnumInfoOf(CameraNode::Connection::Direction) {
    static const EnumInfo info{"CameraNode.Connection.Direction", DIRECTION_ENTRIES};
    return info;
}

std::string EnumName(CameraNode::Connection::Direction value) {
    return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value));
}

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

// Adds without looking for duplicates, so adding the same link twice makes GetConnections return
// the node twice.
void CameraNode::AddConnection(Connection::Direction direction, CameraNode* node) { connections.push_back({direction, node}); }

std::vector<CameraNode*> CameraNode::GetConnections(Connection::Direction direction) const {
    std::vector<CameraNode*> out;
    for (const Connection& c : connections)
        if (c.direction == direction && c.node) out.push_back(c.node.Get());
    return out;
}

std::string CameraNode::DebugText() const {
    std::string text = "size=" + std::to_string(cameraSize);
    // to_string writes six decimals: 5.500000 becomes 5.5, and 10.000000 becomes "10." before the
    // next line drops the point. The point stops the trimming, so the zero of 10 survives.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    for (const Connection& c : connections)
        if (c.node) text += " " + EnumName(c.direction) + "=" + NodeName(*c.node);
    return text;
}
