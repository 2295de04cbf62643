#include "game/language/LocalizedTextHelper.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/language/Language.h"

namespace QuillmossUtils {

void LocalizedTextHelper::OnEnable() {
    UpdateText();
    _onLanguageChanged = Language::OnLanguageChanged.Connect([this] { UpdateText(); });
}

void LocalizedTextHelper::OnDisable() {
    _onLanguageChanged.Disconnect();
}

void LocalizedTextHelper::UpdateText() { ShowText(*object(), textID); }

engine::Label* LocalizedTextHelper::FindLabel(const engine::Object& object) {
    for (engine::Object* child : object.Children())
        if (auto* label = child->GetComponentInChildren<engine::Label>()) return label;
    return object.GetComponent<engine::Label>();
}

void LocalizedTextHelper::ShowText(const engine::Object& object, const std::string& id) {
    if (id.empty()) return;
    if (engine::Label* label = FindLabel(object)) label->SetText(Language::Instance().GetText(id));
}

}  // namespace QuillmossUtils
