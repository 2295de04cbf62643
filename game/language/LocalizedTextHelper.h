#pragma once
// LocalizedTextHelper: shows the text `textID` of the current language in the first label of its
// object (children first, then the object itself), and again after every language change.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"

class Language;
namespace engine {
class Label;
class Object;
}  // namespace engine

namespace QuillmossUtils {

class LocalizedTextHelper : public engine::Component {
public:
    // The text id to show; nothing is shown for an empty id.
    std::string textID;

    void OnEnable() override;
    void OnDisable() override;
    // Sets the label to the text of `textID`.
    void UpdateText();
    const char* TypeName() const override { return "LocalizedTextHelper"; }

    // The first label below `object` (children first, depth first), else on `object` itself.
    static engine::Label* FindLabel(const engine::Object& object);
    // Shows the text `id` of `language` in the label found for `object`; nothing when `id` is
    // empty.
    static void ShowText(const Language& language, const engine::Object& object, const std::string& id);
    // The language of the current context, or null (a warning names `component`'s object).
    static Language* FindLanguage(const engine::Component& component);

private:
    engine::Connection _onLanguageChanged;
};

}  // namespace QuillmossUtils
