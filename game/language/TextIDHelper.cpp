#include "game/language/TextIDHelper.h"

#include "game/language/Language.h"
#include "game/language/LocalizedTextHelper.h"

void TextIDHelper::OnEnable() {
    UpdateText();
    _languageChangedToken = Language::OnLanguageChanged.Connect([this] { UpdateText(); });
}

void TextIDHelper::OnDisable() {
    Language::OnLanguageChanged.Disconnect(_languageChangedToken);
    _languageChangedToken = 0;
}

void TextIDHelper::UpdateText() { QuillmossUtils::LocalizedTextHelper::ShowText(*object(), textID); }
