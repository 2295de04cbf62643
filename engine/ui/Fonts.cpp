/*
 * Picks a font file by language and opens fonts through SDL_ttf, keeping opened ones for reuse.
 * The language lives in a service of the current runtime, while the cache of open fonts is one
 * static map for the whole process. A caller turns a language into a path with FileFor and passes
 * that to Get, which starts SDL_ttf when needed. Pointers from Get must not be used after
 * CloseAll.
 */
#include "engine/ui/Fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace {
// The labels' language of one runtime, owned by it.
struct FontLanguage {
    std::string code = "en";
};
const std::string DEFAULT_LANGUAGE = "en";
std::map<std::tuple<std::string, int, int>, TTF_Font*>& Cache() {
    static std::map<std::tuple<std::string, int, int>, TTF_Font*> cache;
    return cache;
}
}  // namespace

const std::string& Fonts::CurrentLanguage() {
    const FontLanguage* language = Runtime::CurrentService<FontLanguage>();
    return language ? language->code : DEFAULT_LANGUAGE;
}

void Fonts::SetCurrentLanguage(std::string languageCode) {
    if (!Runtime::HasCurrent()) {
        Log::Warning("[Fonts::SetCurrentLanguage] No runtime: labels keep the font of {0}", DEFAULT_LANGUAGE);
        return;
    }
    Runtime& runtime = Runtime::Current();
    FontLanguage* language = runtime.Service<FontLanguage>();
    // The service is created on the first call; until then CurrentLanguage answers with the
    // default.
    if (!language) language = &runtime.AdoptService(std::make_unique<FontLanguage>());
    language->code = std::move(languageCode);
}

std::string Fonts::FileFor(std::string_view code, bool bold) {
    if (code.substr(0, 2) == "th") return bold ? "fonts/Loma-Bold.ttf" : "fonts/Loma.ttf";
    return "fonts/wqy-microhei.ttc";
}

TTF_Font* Fonts::Get(const std::string& dataPath, int pixelSize, int outline) {
    if (pixelSize < 1) pixelSize = 1;
    // The outline is set on the font itself, so each thickness needs its own open font and its own
    // key.
    auto key = std::make_tuple(dataPath, pixelSize, outline);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("[Fonts::Get] SDL_ttf could not start: {0}", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = nullptr;
    if (auto file = Resources::Locate(dataPath)) font = TTF_OpenFont(file->c_str(), pixelSize);
    if (!font) {
        // Failures are not cached: a later call tries to open the file again, and this set only
        // limits the message to one per path.
        static std::set<std::string> reported;
        if (reported.insert(dataPath).second) Log::Error("[Fonts::Get] Cannot open font {0}", dataPath);
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    cache[key] = font;
    return font;
}

void Fonts::CloseAll() {
    for (auto& [key, font] : Cache()) TTF_CloseFont(font);
    Cache().clear();
}

}  // namespace engine
