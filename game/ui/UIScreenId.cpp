#include "game/ui/UIScreenId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "None"}, {1, "ParentArea"}, {3, "Home"}, {4, "RateUs"}, {5, "Settings"},
};
}  // namespace

const EnumInfo& EnumInfoOf(UIScreenId) {
    static const EnumInfo info{"UIScreenId", ENTRIES};
    return info;
}

std::string EnumName(UIScreenId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
