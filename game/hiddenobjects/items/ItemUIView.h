#pragma once
// ItemUIView: the house's item display. When a search starts it shows the picture of the item
// searched for, growing into view after a short wait; a find clears it.

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "mvc/View.h"

namespace engine {
class Image;
class Object;
}
class HiddenObjectItem;

class ItemUIView : public mvc::View {
public:
    // Seconds the picture takes to grow to full size.
    static constexpr float ITEM_POP_UP_DURATION = 0.5f;
    // Seconds between the start of a search and the picture growing.
    static constexpr float ITEM_POP_UP_DELAY = 3.0f;

    // The display's container, scaled from zero to one.
    engine::Ref<engine::Object> content;
    // The interface image that shows the item.
    engine::Ref<engine::Image> image;

    // Shows the picture of `id`, growing after ITEM_POP_UP_DELAY seconds.
    void ShowItem(const std::string& id);
    // Clears the display.
    void ClaimCurrentItem();

    const char* TypeName() const override { return "ItemUIView"; }
    // "item=bell" or "item=none".
    std::string DebugText() const override;

protected:
    void OnViewAwake() override;

private:
    engine::Ref<HiddenObjectItem> _currentItem;
    engine::Tween _popUp;
};
