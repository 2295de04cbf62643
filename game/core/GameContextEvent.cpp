#include "game/core/GameContextEvent.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "INIT"},
};
}  // namespace

const EnumInfo& EnumInfoOf(GameContextEvent) {
    static const EnumInfo info{"GameContextEvent", ENTRIES};
    return info;
}

std::string EnumName(GameContextEvent value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
