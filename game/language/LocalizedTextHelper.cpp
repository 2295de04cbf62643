#include "game/language/LocalizedTextHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/language/Language.h"

namespace QuillmossUtils {

void LocalizedTextHelper::OnEnable() {
    UpdateText();
    _languageChangedToken = Language::OnLanguageChanged.Connect([this] { UpdateText(); });
}

void LocalizedTextHelper::OnDisable() {
    Language::OnLanguageChanged.Disconnect(_languageChangedToken);
    _languageChangedToken = 0;
}

void LocalizedTextHelper::UpdateText() { ShowText(*object(), textID); }

engine::Label* LocalizedTextHelper::FindLabel(const engine::Object& object) {
    for (engine::Object* child : object.Children())
        if (auto* label = child->GetComponentInChildren<engine::Label>()) return label;
    return object.GetComponent<engine::Label>();
}

void LocalizedTextHelper::ShowText(const engine::Object& object, const std::string& id) {
    if (id.empty()) return;
    engine::Label* label = FindLabel(object);
    if (!label) return;
    std::string text = Language::Instance().GetText(id);
    if (text.size() > engine::Label::MAX_TEXT_BYTES) {
        std::string_view shown = engine::Label::LaidOutPart(text);
        engine::Log::Warning("[LocalizedTextHelper] The text of key '{0}' is {1} bytes long; the label shows its first {2}", id, text.size(), shown.size());
        text = std::string(shown);
    }
    label->SetText(std::move(text));
}

}  // namespace QuillmossUtils
