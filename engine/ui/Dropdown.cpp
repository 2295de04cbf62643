/*
 * Holds a selected index into the options and builds the open list on demand as objects under the
 * canvas root. Show creates a full-canvas blocker and then the list; a tap on either leads back to
 * Hide, which destroys both. The two object references double as the open or closed state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Closes its drop-down when tapped (the full-screen catcher behind an open list).
class DropdownBlocker : public Component, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerClick(const PointerEventData&) override {
        if (Dropdown* d = owner.Get()) d->Hide();
    }
};
}  // namespace

void Dropdown::SetValue(int index) {
    // The empty case is split off because std::clamp needs an upper bound not below the lower one.
    // With three options, 7 becomes 2 and -1 becomes 0.
    int v = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    bool changed = v != _value;
    _value = v;
    RefreshShownValue();
    // Raised last, so handlers already see the new value and caption.
    if (changed) onValueChanged.Raise(v);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Label* caption = captionText.Get();
    if (!caption) return;
    if (options.empty()) {
        caption->text.clear();
        return;
    }
    // Relies on _value being in range; after shortening options, go through a setter, which
    // clamps, rather than calling this directly.
    const Option& o = options[static_cast<size_t>(_value)];
    caption->text = o.text;
    caption->language = o.language;
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the canvas root, not under this object, so disabling the control would
    // not hide it.
    Hide();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    Canvas* canvas = object()->GetComponentInParent<Canvas>();
    auto* rt = GetComponent<RectTransform>();
    if (!canvas || !rt) return;
    Object* root = canvas->object();
    Rect at = rt->CanvasRect();
    Vec2 size = canvas->size();

    // Created before the list so that, as the earlier sibling, it draws beneath it.
    Object* blocker = root->CreateChild("Blocker");
    blocker->AddComponent<RectTransform>()->Stretch();
    blocker->AddComponent<Image>()->color = Color::Clear();
    blocker->AddComponent<DropdownBlocker>()->owner = this;
    _blocker = blocker;

    const float pad = 8;
    // Three options at the default 72 give 232 units. For a control at y = 100 and 80 high, below
    // would start at -132, so the list opens upwards from 180.
    float height = itemHeight * static_cast<float>(options.size()) + 2 * pad;
    // Below the control when it fits, else above it, else shifted to stay on the canvas.
    float bottom = at.y - height;
    if (bottom < 0) bottom = at.y + at.height;
    if (bottom + height > size.y) bottom = std::max(0.0f, size.y - height);
    Object* list = root->CreateChild("Dropdown List");
    auto* lrt = list->AddComponent<RectTransform>();
    lrt->anchorMin = lrt->anchorMax = {0, 0};
    lrt->pivot = {0, 0};
    lrt->sizeDelta = {at.width, height};
    lrt->SetAnchoredPosition({at.x, bottom});
    list->AddComponent<Image>()->color = listColor;
    _list = list;

    Ref<Dropdown> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        const Option& o = options[i];
        Object* item = list->CreateChild(o.key);
        auto* irt = item->AddComponent<RectTransform>();
        irt->anchorMin = {0, 1};
        irt->anchorMax = {1, 1};
        irt->pivot = {0.5f, 1};
        irt->sizeDelta = {-2 * pad, itemHeight - 4};
        // Entries hang from the list's top edge: with the defaults, entry 2 starts 152 units down,
        // and the height of itemHeight - 4 leaves a gap of 4.
        irt->SetAnchoredPosition({0, -pad - itemHeight * static_cast<float>(i)});
        item->AddComponent<Image>()->color = static_cast<int>(i) == _value ? selectedItemColor : itemColor;
        auto* button = item->AddComponent<Button>();
        int index = static_cast<int>(i);
        // The item's button dies with the list, so its handler stays for the button's life.
        button->onClick.Connect([self, index] {
            if (Dropdown* d = self.Get()) {
                d->SetValue(index);
                // Closing before onItemChosen means its handlers find the list already closed.
                d->Hide();
                d->onItemChosen.Raise(index);
            }
        }).Release();
        Object* text = item->CreateChild("Label");
        text->AddComponent<RectTransform>()->Stretch(8);
        auto* label = text->AddComponent<Label>();
        label->text = o.text;
        label->language = o.language;
        label->fontSize = itemFontSize;
        label->color = itemTextColor;
    }
}

void Dropdown::Hide() {
    if (Object* l = _list.Get()) Destroy(l);
    if (Object* b = _blocker.Get()) Destroy(b);
    // Clearing the references makes IsExpanded false at once, whenever the objects themselves go;
    // a repeated Hide does nothing.
    _list.Reset();
    _blocker.Reset();
}

}  // namespace engine
