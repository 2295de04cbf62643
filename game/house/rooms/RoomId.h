#pragma once
// RoomId: the id of a room ("kitchen"), on the room's root object; the room configuration and
// the hidden objects name rooms by it.

#include <string>

#include "engine/core/Component.h"

class RoomId : public engine::Component {
public:
    std::string id;

    const char* TypeName() const override { return "RoomId"; }
    std::string DebugText() const override { return "id=" + id; }
};
