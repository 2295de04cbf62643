#include "game/core/CharacterId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "None"},
    {1, "Abdul"},
    {2, "Achim"},
    {3, "Alex"},
    {4, "Amir"},
    {5, "Anton"},
    {6, "Berta"},
    {7, "Betty"},
    {8, "Bibi"},
    {9, "Britta"},
    {10, "Carlo"},
    {11, "Christa"},
    {12, "Doris"},
    {13, "David"},
    {14, "Dietmar"},
};
}  // namespace

const EnumInfo& EnumInfoOf(CharacterId) {
    static const EnumInfo info{"CharacterId", ENTRIES};
    return info;
}

std::string EnumName(CharacterId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
