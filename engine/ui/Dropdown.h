#pragma once
// Dropdown: a control showing the selected option; a click opens a list of the options over
// everything else on its canvas. Each entry of the list is an object named after its option's
// key (so a script can tap "Dropdown List/sv"); a tap on an entry selects it and closes the
// list, a tap beside the list closes it.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Color.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Label;
class Object;

class Dropdown : public Selectable {
public:
    struct Option {
        std::string key;       // names the list entry's object
        std::string text;      // shown text
        std::string language;  // language of the text's font (empty: the current one)
    };

    std::vector<Option> options;
    // The label that shows the selected option's text.
    Ref<Label> captionText;
    // Raised with the new index when the selection changes (not by SetValueWithoutNotify).
    Signal<int> onValueChanged;
    // Raised with the index whenever an entry of the list is tapped, also the selected one.
    Signal<int> onItemChosen;
    // Look of the list (canvas units and colours).
    float itemHeight = 72;
    float itemFontSize = 36;
    Color listColor = Color::FromHex(0xFFFFFF);
    Color itemColor = Color::FromHex(0xFFF4E0);
    Color selectedItemColor = Color::FromHex(0xFFD166);
    Color itemTextColor = Color::FromHex(0x5A3E2B);

    int value() const { return _value; }
    // Selects an option (clamped to the list) and raises onValueChanged when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Shows the selected option's text in the caption.
    void RefreshShownValue();

    // Opens and closes the list.
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    // The open list object ("Dropdown List"), or null.
    Object* listObject() const { return _list.Get(); }

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    int _value = 0;
    Ref<Object> _list;
    Ref<Object> _blocker;
};

}  // namespace engine
