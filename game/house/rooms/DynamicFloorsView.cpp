/*
 * Setup works in two passes. The first walks each column from bottom to top, hides the rooms that
 * are neither named nor exempt, moves the others into the lowest free places and lists their
 * camera nodes by level. The second links each node to the one on its left and the one below,
 * adding both directions of a link together.
 */
#include "game/house/rooms/DynamicFloorsView.h"

#include <algorithm>
#include <deque>

#include "engine/core/Object.h"
#include "game/house/camera/CameraNode.h"
#include "game/house/rooms/RoomId.h"

using Direction = CameraNode::Connection::Direction;

namespace {
CameraNode* NodeOf(const RoomId* room) { return room ? room->object()->GetComponentInChildren<CameraNode>(true) : nullptr; }
}  // namespace

bool DynamicFloorsView::PreventsHiding(const RoomId* room) const {
    return std::any_of(preventHiding.begin(), preventHiding.end(), [room](const engine::Ref<RoomId>& r) { return r.Get() == room; });
}

void DynamicFloorsView::Setup(const std::vector<std::string>& roomIds) {
    // Level lists per column: level 0 is the start room's node.
    std::vector<std::vector<CameraNode*>> levels;
    size_t longest = 0;
    for (const RoomsColumn& column : columns) {
        std::vector<CameraNode*> list;
        if (CameraNode* startNode = NodeOf(column.start.Get())) list.push_back(startNode);
        std::deque<engine::Vec3> freePositions;
        for (const engine::Ref<RoomId>& ref : column.stack) {
            RoomId* room = ref.Get();
            if (!room) continue;
            engine::Object* roomObject = room->object();
            // Each room adds its own place before it may take one, so the queue is not empty at
            // front(). With rooms at heights 3, 6 and 9 and the first one hidden, the second moves
            // to 3 and the third to 6.
            freePositions.push_back(roomObject->transform.localPosition());
            bool named = std::find(roomIds.begin(), roomIds.end(), room->id) != roomIds.end();
            if (!named && !PreventsHiding(room)) {
                roomObject->SetActive(false);
                continue;
            }
            roomObject->transform.SetLocalPosition(freePositions.front());
            freePositions.pop_front();
            roomObject->SetActive(true);
            if (CameraNode* node = NodeOf(room)) list.push_back(node);
        }
        longest = std::max(longest, list.size());
        levels.push_back(std::move(list));
    }

    for (size_t level = 0; level < longest; ++level) {
        for (size_t c = 0; c < levels.size(); ++c) {
            if (level >= levels[c].size()) continue;
            CameraNode* node = levels[c][level];
            // The nodes to the left and below were cleared on earlier steps, so the links added to
            // them further down are not wiped again.
            node->RemoveConnections(Direction::Up);
            node->RemoveConnections(Direction::Left);
            node->RemoveConnections(Direction::Right);
            if (c > 0 && level < levels[c - 1].size()) {
                CameraNode* left = levels[c - 1][level];
                node->AddConnection(Direction::Left, left);
                left->AddConnection(Direction::Right, node);
            }
            // The node at level 0 keeps the Down connections it already had.
            if (level > 0) {
                CameraNode* below = levels[c][level - 1];
                node->RemoveConnections(Direction::Down);
                node->AddConnection(Direction::Down, below);
                below->AddConnection(Direction::Up, node);
            }
        }
    }
}
