/*
 * Fills a label with the text of an id and keeps it up to date while the component is enabled.
 * OnEnable shows the text and then listens for OnLanguageChanged; OnDisable ends the listening.
 * The static functions do the searching and showing, and TextIDHelper uses them too.
 */
#include "game/language/LocalizedTextHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/language/Language.h"
#include "mvc/Context.h"

namespace QuillmossUtils {

void LocalizedTextHelper::OnEnable() {
    // Shown on every enable, since a language change during the disabled time was not heard.
    UpdateText();
    if (Language* language = FindLanguage(*this)) _onLanguageChanged = language->OnLanguageChanged.Connect([this] { UpdateText(); });
}

void LocalizedTextHelper::OnDisable() {
    _onLanguageChanged.Disconnect();
}

void LocalizedTextHelper::UpdateText() {
    // Asks the context directly and not through FindLanguage, so a missing language is warned
    // about once per enable and not on every update.
    if (Language* language = mvc::FindInContext<Language>()) ShowText(*language, *object(), textID);
}

Language* LocalizedTextHelper::FindLanguage(const engine::Component& component) {
    Language* language = mvc::FindInContext<Language>();
    if (!language) engine::Log::Warning("[LocalizedTextHelper] No language to show texts in on {0}", component.object()->name);
    return language;
}

engine::Label* LocalizedTextHelper::FindLabel(const engine::Object& object) {
    for (engine::Object* child : object.Children())
        if (auto* label = child->GetComponentInChildren<engine::Label>()) return label;
    return object.GetComponent<engine::Label>();
}

void LocalizedTextHelper::ShowText(const Language& language, const engine::Object& object, const std::string& id) {
    if (id.empty()) return;
    engine::Label* label = FindLabel(object);
    if (!label) return;
    // A missing text comes back as "", which clears the label.
    std::string text = language.GetText(id);
    if (text.size() > engine::Label::MAX_TEXT_BYTES) {
        std::string_view shown = engine::Label::LaidOutPart(text);
        engine::Log::Warning("[LocalizedTextHelper] The text of key '{0}' is {1} bytes long; the label shows its first {2}", id, text.size(), shown.size());
        text = std::string(shown);
    }
    label->SetText(std::move(text));
}

}  // namespace QuillmossUtils
