#include "game/core/CharacterUniformId.h"

namespace {
const EnumEntry ENTRIES[] = {
    {0, "None"},
    {1, "Uniform1"},
    {2, "Uniform2"},
    {3, "Uniform3"},
};
}  // namespace

const EnumInfo& EnumInfoOf(CharacterUniformId) {
    static const EnumInfo info{"CharacterUniformId", ENTRIES};
    return info;
}

std::string EnumName(CharacterUniformId value) { return EnumExtensions::NameOf(static_cast<int64_t>(value), EnumInfoOf(value)); }
