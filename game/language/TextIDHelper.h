#pragma once
// TextIDHelper: the same display as LocalizedTextHelper under its second name: the text
// `textID` of the current language in the first label of its object, refreshed on every
// language change.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"

class TextIDHelper : public engine::Component {
public:
    // The text id to show; nothing is shown for an empty id.
    std::string textID;

    void OnEnable() override;
    void OnDisable() override;
    // Sets the label to the text of `textID`.
    void UpdateText();
    const char* TypeName() const override { return "TextIDHelper"; }

private:
    engine::Connection _onLanguageChanged;
};
