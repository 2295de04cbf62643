#pragma once
// Tags the game gives its objects.

struct TagId {
    // The tag of room objects.
    static constexpr const char* ROOM = "Room";
};
