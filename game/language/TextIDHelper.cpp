#include "game/language/TextIDHelper.h"

#include "game/language/Language.h"
#include "game/language/LocalizedTextHelper.h"

void TextIDHelper::OnEnable() {
    UpdateText();
    _onLanguageChanged = Language::OnLanguageChanged.Connect([this] { UpdateText(); });
}

void TextIDHelper::OnDisable() {
    _onLanguageChanged.Disconnect();
}

void TextIDHelper::UpdateText() { QuillmossUtils::LocalizedTextHelper::ShowText(*object(), textID); }
