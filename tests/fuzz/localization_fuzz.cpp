// Fuzzes reading the text table: any bytes as locale/localization.json, read for a language,
// then every text of the table looked up.
#include <cstdint>

#include "FuzzFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/language/Language.h"
#include "game/language/LanguageHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        engine::Log::SetStderr(false);
        std::filesystem::path root = FuzzFolder("localization");
        engine::Resources::SetDataRoot(root.string());
        return root;
    }();
    WriteFuzzFile(folder / "locale" / "localization.json", data, size);
    Language language;
    language.SetCurrent("sv");
    QuillmossUtils::LanguageHelper::InitLanguageFiles(language);
    for (const auto& [key, text] : language.GetTextMap("sv")) language.GetText(key);
    return 0;
}
