#pragma once
// CollectionsPopupView: the collections popup: one room's collection at a time, with the room's
// staff character, the items in one or two rows (collected ones lit, missing ones dark) and a
// badge for each level the collection has reached. It opens on a find with the found item
// highlighted, celebrates a completed collection, and can be browsed room by room.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "mvc/View.h"

namespace engine {
class Object;
class SkeletonGraphic;
}  // namespace engine
class AudioService;
class CharacterSpineSkeletonController;
class CollectionItem;
class ConfigService;
class Configuration;
class HiddenObjects;
class SpecialCharacterContainer;
class UserState;

class CollectionsPopupView : public mvc::View {
public:
    // Cells in the first row; the others go into the second.
    static constexpr int ROW1_CELLS = 3;
    // Scale of a Large item's picture in its cell.
    static constexpr float LARGE_ITEM_SCALE = 0.8f;
    // Pause between two cells bouncing in the celebration, then before the new badge (seconds).
    static constexpr float CELEBRATION_BOUNCE_INTERVAL = 0.2f;
    static constexpr float CELEBRATION_BADGE_DELAY = 0.5f;
    // The new badge grows in, its frame fades in (seconds), from this share of its size.
    static constexpr float BADGE_GROW_DURATION = 1.0f;
    static constexpr float BADGE_GROW_FROM = 0.1f;
    // Browsing: how far `main` slides out and in (canvas units), the slide's seconds each way
    // and the pause between.
    static constexpr float SLIDE_DISTANCE = 2000;
    static constexpr float SLIDE_DURATION = 0.3f;
    static constexpr float SLIDE_PAUSE = 0.1f;
    // Chance in ten that a blink cycle is followed by an idle.
    static constexpr int IDLE_CHANCE_IN_TEN = 2;

    engine::Signal<> onClose;
    engine::Signal<> onCollectionCompleted;

    // Set by the mediator before Init; read only.
    UserState* userState = nullptr;
    Configuration* configuration = nullptr;
    HiddenObjects* hiddenObjects = nullptr;
    ConfigService* configurationService = nullptr;
    AudioService* audioService = nullptr;

    // The first row takes the first three cells, the second row the rest.
    engine::Ref<engine::Object> row1, row2;
    // Distance between the centres of neighbouring cells in a row (canvas units).
    float cellSpacing = 260;
    // The staff character shown (the interface skeleton of `skeletons` chosen for the room).
    engine::Ref<engine::SkeletonGraphic> staffGuy;
    engine::Ref<CharacterSpineSkeletonController> skeletons;
    // The whole popup, hidden when closed.
    engine::Ref<engine::Object> content;
    // The part that slides when browsing.
    engine::Ref<engine::Object> main;
    // The shine behind the character after a level-up.
    engine::Ref<engine::Object> levelUpCharacterShine;
    std::vector<engine::Ref<SpecialCharacterContainer>> specialCharacters;
    // Badge and badge frame of levels 1, 2, 3.
    std::vector<engine::Ref<engine::Object>> badges, frames;

    // Hides the content and lists the rooms to show: the collections, in configuration order,
    // of rooms the configuration has.
    void Init();
    // Opens on the current item's room with that item highlighted (`highlightItem`), or on
    // the second room for browsing. False, with a warning, when there is nothing to show.
    bool Show(bool highlightItem);
    // Bound to the arrows and the close button (the close is also the back-button action).
    void OnArrowLeft();
    void OnArrowRight();
    void OnClose();

    // Badge and frame i are shown exactly when i < n.
    void SetBadge(int n);

    bool isOpen() const;
    // The room shown (its index in rooms()), and the rooms that have a collection.
    int currentRoomIndex() const { return _currentRoomId; }
    const std::vector<std::string>& rooms() const { return _rooms; }
    std::string currentRoom() const;
    // The cells of the room shown, in collection order.
    std::vector<CollectionItem*> cells() const;

    const char* TypeName() const override { return "CollectionsPopupView"; }
    std::string DebugText() const override;

private:
    void DestroyCells();
    // Makes the cells of `room`, every one lit when `allCollected`; answers the collected count.
    int MakeCells(const std::string& room, bool allCollected, const std::string& highlightItem);
    void InitContent(const std::string& highlightItem);
    void SetupCharacterSkin(const std::string& room);
    void StartIdleAnimation();
    void OnBlinkComplete();
    void PlayCelebration(std::string room, int level);
    void ShowNewBadge(int level);
    void Slide(int direction);
    void StopSequences();
    void PlayClick();

    int _currentRoomId = 0;
    std::vector<std::string> _rooms;
    std::vector<engine::Ref<CollectionItem>> _cells;
};
