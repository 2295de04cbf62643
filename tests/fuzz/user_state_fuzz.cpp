// Fuzzes reading the stored player record. A record that reads must write the text it reads back
// as the same record.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/UserState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    UserState state;
    try {
        state = UserState::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    std::string text = state.ToJson();
    if (UserState::FromJson(text).ToJson() != text) std::abort();
    return 0;
}
