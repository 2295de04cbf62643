/*
 * Keeps a label on the text of textID while enabled, leaving the label search and the display to
 * LocalizedTextHelper's static functions.
 */
#include "game/language/TextIDHelper.h"

#include "game/language/Language.h"
#include "game/language/LocalizedTextHelper.h"
#include "mvc/Context.h"

void TextIDHelper::OnEnable() {
    UpdateText();
    if (Language* language = QuillmossUtils::LocalizedTextHelper::FindLanguage(*this))
        _onLanguageChanged = language->OnLanguageChanged.Connect([this] { UpdateText(); });
}

void TextIDHelper::OnDisable() {
    // The callback captures this component, so it must not stay connected after the disable.
    _onLanguageChanged.Disconnect();
}

void TextIDHelper::UpdateText() {
    if (Language* language = mvc::FindInContext<Language>()) QuillmossUtils::LocalizedTextHelper::ShowText(*language, *object(), textID);
}
