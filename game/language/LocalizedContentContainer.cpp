/*
 * Switches language variants on and off so that the matching ones show, with a second pass for the
 * default language when the first finds none.
 */
#include "game/language/LocalizedContentContainer.h"

#include "engine/core/Object.h"
#include "game/language/LocalizedContent.h"

void LocalizedContentContainer::SetLanguage(const std::string& language) {
    ShowMatching(language);
    if (activeContent.empty()) ShowMatching(defaultLanguage);
}

void LocalizedContentContainer::ShowMatching(const std::string& language) {
    activeContent.clear();
    for (auto& variant : content) {
        if (!variant) continue;
        bool match = variant->language == language;
        // Several variants may share a language; all of them become active together.
        variant->object()->SetActive(match);
        if (match) activeContent.push_back(variant);
    }
}
