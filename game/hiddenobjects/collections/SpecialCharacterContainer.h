#pragma once
// SpecialCharacterContainer: what the collections popup shows instead of the staff character
// for one room (a room whose owner is not a staff member, say).

#include <string>

#include "engine/core/Component.h"

class SpecialCharacterContainer : public engine::Component {
public:
    // The room id this container stands for.
    std::string id;

    const char* TypeName() const override { return "SpecialCharacterContainer"; }
    std::string DebugText() const override { return "id=" + id; }
};
