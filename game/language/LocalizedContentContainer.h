#pragma once
// LocalizedContentContainer: shows the variants of one content that match a language and hides
// the others, falling back to `defaultLanguage` when none matches. Wired from scenes.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LocalizedContent;

class LocalizedContentContainer : public engine::Component {
public:
    // The language whose variants show when no variant matches.
    std::string defaultLanguage = "en";
    // Every variant of the content.
    std::vector<engine::Ref<LocalizedContent>> content;
    // The variants shown by the last SetLanguage.
    std::vector<engine::Ref<LocalizedContent>> activeContent;

    // Activates the variants for `language` (or for `defaultLanguage` when there are none) and
    // deactivates every other.
    void SetLanguage(const std::string& language);
    const char* TypeName() const override { return "LocalizedContentContainer"; }

private:
    void ShowMatching(const std::string& language);
};
