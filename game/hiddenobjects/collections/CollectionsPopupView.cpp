/*
 * Shows one room's collection at a time: a staff character, up to two rows of item cells and the
 * level badges. Show and the arrows choose an index into _rooms, and InitContent then rebuilds
 * everything for that room from the configuration and the user's saved progress. Slides and
 * celebrations are tween sequences with this view as their target, and their callbacks rebuild
 * cells later, so StopSequences has to run before anything else takes over the panel. The
 * character's blinking and idling keep themselves going through animation callbacks.
 */
#include "game/hiddenobjects/collections/CollectionsPopupView.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioService.h"
#include "game/core/CharacterSkinData.h"
#include "game/core/ConfigService.h"
#include "game/core/Configuration.h"
#include "game/core/HiddenObjects.h"
#include "game/core/UserState.h"
#include "game/hiddenobjects/collections/CollectionItem.h"
#include "game/hiddenobjects/collections/SpecialCharacterContainer.h"
#include "game/house/characters/CharacterIdExtensions.h"
#include "game/house/characters/CharacterSpineSkeletonController.h"
#include "game/house/characters/SpineSkineUtils.h"

namespace {

void SetActive(engine::Object* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

// Keeps only collections whose room is also configured, in the order of the collections. Without a
// configuration the list stays empty, and Show then refuses to open.
void CollectionsPopupView::Init() {
    SetActive(content.Get(), false);
    _rooms.clear();
    if (!configuration) return;
    for (const auto& [room, items] : configuration->hiddenObject.collections)
        if (configuration->hiddenObject.rooms.Contains(room)) _rooms.push_back(room);
}

bool CollectionsPopupView::isOpen() const { return content && content->activeSelf(); }

// An index outside the list gives an empty name, which matches no collection, so callers need no
// check of their own.
std::string CollectionsPopupView::currentRoom() const {
    if (_currentRoomId < 0 || _currentRoomId >= static_cast<int>(_rooms.size())) return {};
    return _rooms[_currentRoomId];
}

// All checks come before the first change, so a refused call leaves the popup as it was.
bool CollectionsPopupView::Show(bool highlightItem) {
    if (_rooms.empty()) {
        engine::Log::Warning("[CollectionsPopupView::Show] No collection to show");
        return false;
    }
    // Browsing starts at the second room; the remainder covers a list of one, where 1 % 1 gives
    // index 0.
    int index = 1 % static_cast<int>(_rooms.size());
    std::string highlightId;
    if (highlightItem) {
        if (!hiddenObjects || !hiddenObjects->currentItem) {
            engine::Log::Warning("[CollectionsPopupView::Show] No current item to show");
            return false;
        }
        auto it = std::find(_rooms.begin(), _rooms.end(), hiddenObjects->currentItem->roomId);
        if (it == _rooms.end()) {
            engine::Log::Warning("[CollectionsPopupView::Show] No collection of room {0}", hiddenObjects->currentItem->roomId);
            return false;
        }
        index = static_cast<int>(it - _rooms.begin());
        highlightId = hiddenObjects->currentItem->id;
    }
    SetActive(content.Get(), true);
    if (staffGuy) staffGuy->SetFlipX(true);
    // Opened anew while a celebration or a slide still runs: that one stops and the panel is back
    // in place, so it cannot rebuild another room's cells afterwards.
    StopSequences();
    if (main) main->transform.SetLocalPosition({0, 0, 0});
    DestroyCells();
    // Set before InitContent, which takes its room from this index.
    _currentRoomId = index;
    InitContent(highlightId);
    return true;
}

// Removes only children that are cells, so other objects placed in the rows stay. The list is
// emptied at once, even if a destroyed cell remains under its row for a while.
void CollectionsPopupView::DestroyCells() {
    for (engine::Object* row : {row1.Get(), row2.Get()}) {
        if (!row) continue;
        for (engine::Object* child : row->Children())
            if (child->GetComponent<CollectionItem>()) engine::Destroy(child);
    }
    _cells.clear();
}

// Fills the rows and returns how many cells are lit. With allCollected every cell is lit whatever
// the saved progress says, which the celebration needs because a completion has already emptied
// that list. A room without a saved record shows every item as missing.
int CollectionsPopupView::MakeCells(const std::string& room, bool allCollected, const std::string& highlightItem) {
    const std::vector<std::string>* ids = configuration ? configuration->hiddenObject.collections.Find(room) : nullptr;
    if (!ids) return 0;
    const UserState::Collection* record = nullptr;
    if (userState)
        for (const UserState::Collection& c : userState->collections)
            if (c.id == room) {
                record = &c;
                break;
            }
    engine::Prefab cellTemplate = engine::Prefab::Load(CollectionItem::TEMPLATE);
    if (!cellTemplate) {
        engine::Log::Error("[CollectionsPopupView::MakeCells] No cell template '{0}'", CollectionItem::TEMPLATE);
        return 0;
    }
    const int count = static_cast<int>(ids->size());
    int collectedCount = 0;
    for (int i = 0; i < count; ++i) {
        const std::string& id = (*ids)[i];
        bool collected = allCollected ||
                         (record && std::find(record->collectedItems.begin(), record->collectedItems.end(), id) != record->collectedItems.end());
        bool first = i < ROW1_CELLS;
        engine::Object* row = first ? row1.Get() : row2.Get();
        // The second row takes what the first leaves over, and a collection too short for the
        // first row is centred by its real length.
        int inRow = first ? std::min(count, ROW1_CELLS) : count - ROW1_CELLS;
        int place = first ? i : i - ROW1_CELLS;
        engine::Object* cellObject = engine::Instantiate(cellTemplate, row);
        cellObject->name = "CollectionCell_" + std::to_string(i + 1);
        // Centres the row around 0: four cells stand at -1.5, -0.5, 0.5 and 1.5 times cellSpacing,
        // and a single cell stands at 0.
        cellObject->transform.SetLocalPosition({(place - (inRow - 1) * 0.5f) * cellSpacing, 0, 0});
        auto* cell = cellObject->GetComponent<CollectionItem>();
        if (!cell) continue;
        _cells.emplace_back(cell);
        cell->SetItem(id);
        cell->SetIsActive(collected);
        const HiddenObjects::Item* item = configuration->hiddenObject.items.Find(id);
        // The picture is scaled, not the cell, so the spacing and the highlight animation keep
        // working on an unscaled cell.
        if (item && item->size == HiddenObjectSizeId::Large && cell->background)
            cell->background->transform().SetLocalScale({LARGE_ITEM_SCALE, LARGE_ITEM_SCALE, 1});
        if (!highlightItem.empty() && id == highlightItem) {
            if (staffGuy && staffGuy->valid()) {
                staffGuy->state().SetAnimation(0, "cheer", false);
                StartIdleAnimation();  // back to blinking once the cheer is over
            }
            cell->Highlight();
        }
        if (collected) ++collectedCount;
    }
    return collectedCount;
}

void CollectionsPopupView::InitContent(const std::string& highlightItem) {
    const std::string room = currentRoom();
    // Comes first because it may put another skeleton into staffGuy, and both the idle animation
    // and the cheer in MakeCells must go to the character actually shown.
    SetupCharacterSkin(room);
    StartIdleAnimation();
    SetActive(levelUpCharacterShine.Get(), false);
    int collected = MakeCells(room, false, highlightItem);
    int level = userState ? userState->GetCollectionUpgradeLevel(room) : 0;
    // A completion empties the collected list, so a find that leaves nothing collected at a
    // level above 0 has just completed the collection.
    if (collected == 0 && level > 0 && !highlightItem.empty()) {
        if (audioService) audioService->PlayEffect(AudioId::UICollectionComplete);
        PlayCelebration(room, level);
        onCollectionCompleted.Raise();
    } else {
        SetBadge(level);
    }
}

// Shows the first n badge and frame pairs and hides the rest: with n = 2 of 4, pairs 0 and 1 are
// visible. An n of 0 hides them all, and one beyond the pairs shows them all.
void CollectionsPopupView::SetBadge(int n) {
    size_t count = std::min(badges.size(), frames.size());
    for (size_t i = 0; i < count; ++i) {
        bool shown = static_cast<int>(i) < n;
        SetActive(badges[i].Get(), shown);
        SetActive(frames[i].Get(), shown);
    }
}

// Plays out over time: at level 3 two badges show at first, all cells are rebuilt lit, they bounce
// one after another, and then the third badge appears. With 6 items that happens after six bounce
// intervals plus the badge delay.
void CollectionsPopupView::PlayCelebration(std::string room, int level) {
    // The badges reached before this completion stay while the cells bounce.
    SetBadge(level - 1);
    const std::vector<std::string>* ids = configuration->hiddenObject.collections.Find(room);
    const int count = ids ? static_cast<int>(ids->size()) : 0;
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    // The target lets StopSequences find and end this sequence; without it, the callbacks could
    // rebuild this room's cells after another room was opened.
    sequence.SetTarget(this);
    sequence.AppendCallback([this, room] {
        DestroyCells();
        MakeCells(room, true, "");
    });
    for (int i = 0; i < count; ++i) {
        sequence.AppendCallback([this, i] {
            // The step count comes from the configuration, while MakeCells may have made fewer
            // cells, and a cell may be gone by the time its turn comes.
            if (i < static_cast<int>(_cells.size()))
                if (CollectionItem* cell = _cells[i].Get()) cell->Bounce();
        });
        sequence.AppendInterval(CELEBRATION_BOUNCE_INTERVAL);
    }
    sequence.AppendInterval(CELEBRATION_BADGE_DELAY);
    sequence.AppendCallback([this, level] { ShowNewBadge(level); });
}

void CollectionsPopupView::ShowNewBadge(int level) {
    SetBadge(level);
    int count = static_cast<int>(std::min(badges.size(), frames.size()));
    // The badge of the level just reached; a stored level beyond the badges grows the last one.
    int k = std::min(count - 1, level - 1);
    if (k >= 0) {
        if (engine::Object* badge = badges[k].Get()) {
            // The full size is read before shrinking, since it is the size the tween grows back
            // to.
            engine::Vec3 size = badge->transform.localScale();
            badge->transform.SetLocalScale({size.x * BADGE_GROW_FROM, size.y * BADGE_GROW_FROM, size.z});
            engine::Tweens::Scale(badge, size, BADGE_GROW_DURATION);
        }
        if (engine::Object* frame = frames[k].Get()) {
            if (auto* group = frame->GetComponent<engine::CanvasGroup>()) {
                group->alpha = 0;
                engine::Tweens::Fade(group, 1, BADGE_GROW_DURATION);
            }
        }
    }
    // Queued behind the current animation instead of cutting it off, and looped.
    if (staffGuy && staffGuy->valid()) staffGuy->state().AddAnimation(0, "cheer", true, 0);
    SetActive(levelUpCharacterShine.Get(), true);
}

// Chooses between a special character and the regular staff figure. A special one is used only if
// exactly one container has the room's id; with none or several, all containers are hidden and the
// staff figure is dressed for the room.
void CollectionsPopupView::SetupCharacterSkin(const std::string& room) {
    int matching = 0;
    for (const auto& container : specialCharacters)
        if (container && container->id == room) ++matching;
    if (matching == 1) {
        if (staffGuy) SetActive(staffGuy->object(), false);
        for (const auto& container : specialCharacters)
            if (container) SetActive(container->object(), container->id == room);
        return;
    }
    for (const auto& container : specialCharacters)
        if (container) SetActive(container->object(), false);

    const RoomData* data = nullptr;
    // Declared outside the try block because data points into it and is used until the end of the
    // function.
    OrderedMap<RoomData> rooms;
    if (configurationService) {
        try {
            rooms = configurationService->GetRooms();
            data = rooms.Find(room);
        } catch (const std::exception& e) {
            engine::Log::Error("[CollectionsPopupView::SetupCharacterSkin] Failed to read the rooms: {0}", e.what());
        }
    }
    // If the rooms could not be read or this room is not among them, data is null and the staff
    // figure appears with the look it already has.
    if (data && skeletons) {
        if (engine::SkeletonGraphic* graphic = skeletons->SetSkeletonAnimationUI(CharacterIdExtensions::GetType(data->characterId)))
            staffGuy = graphic;
    }
    engine::SkeletonGraphic* guy = staffGuy.Get();
    if (!guy) return;
    SetActive(guy->object(), true);
    // The skeleton and its animation state are used below, so nothing may go on without a
    // successful initialization.
    if (!guy->Initialize()) return;
    if (data) {
        CharacterSkinData look;
        look.id = data->characterId;
        look.job = data->characterJob;
        SpineSkineUtils::SetCharacterSkin(*guy, look);
        guy->SetFlipX(true);
    }
    // A new skin's attachments show once the slots return to the setup pose; applying the
    // animation state right after puts the running animation's pose back on top.
    guy->skeleton().SetToSetupPose();
    guy->state().Apply(guy->skeleton());
}

// Queues a looping blink. At the end of a blink OnBlinkComplete may queue one "idle", whose own
// end calls this function again, so the two keep each other going.
void CollectionsPopupView::StartIdleAnimation() {
    engine::SkeletonGraphic* guy = staffGuy.Get();
    if (!guy || !guy->valid()) return;
    auto blink = guy->state().AddAnimation(0, "blink", true, 0);
    if (!blink) return;
    // The handler holds a Ref and tests it before use, because the animation may report back after
    // the view is gone.
    blink->complete.Connect([self = engine::Ref<CollectionsPopupView>(this)](engine::TrackEntry&) {
        if (self) self->OnBlinkComplete();
    }).Release();  // lives as long as its track entry
}

void CollectionsPopupView::OnBlinkComplete() {
    engine::SkeletonGraphic* guy = staffGuy.Get();
    // Something already queued, such as a cheer, goes first; adding an idle behind it would pile
    // up animations.
    if (!guy || !guy->valid() || guy->state().QueuedCount(0) > 0) return;
    // Leaves the blink running in most draws if the chance is small: with a chance of 3, any draw
    // below 7 returns here.
    if (engine::Random::Shared().Range(0, 10) < 10 - IDLE_CHANCE_IN_TEN) return;
    auto idle = guy->state().AddAnimation(0, "idle", false, 0);
    if (!idle) return;
    idle->complete.Connect([self = engine::Ref<CollectionsPopupView>(this)](engine::TrackEntry&) {
        if (self) self->StartIdleAnimation();
    }).Release();
}

void CollectionsPopupView::OnArrowLeft() {
    if (_rooms.empty()) return;
    PlayClick();
    int n = static_cast<int>(_rooms.size());
    // Adding n keeps the value from going negative, as % would keep the minus sign: from index 0
    // of 4 rooms, (0 - 1 + 4) % 4 gives 3.
    _currentRoomId = (_currentRoomId - 1 + n) % n;
    Slide(-1);
}

void CollectionsPopupView::OnArrowRight() {
    if (_rooms.empty()) return;
    PlayClick();
    // Changes at once, while the cells follow only in the middle of the slide. Two quick taps move
    // two rooms on, and since the second slide stops the first, only the last room is built.
    _currentRoomId = (_currentRoomId + 1) % static_cast<int>(_rooms.size());
    Slide(1);
}

// The panel leaves towards the given side, jumps to the opposite side and slides back to the
// centre. For direction 1 it goes to +SLIDE_DISTANCE, then from -SLIDE_DISTANCE to 0.
void CollectionsPopupView::Slide(int direction) {
    StopSequences();
    if (engine::SkeletonGraphic* guy = staffGuy.Get(); guy && guy->valid()) {
        guy->state().SetAnimation(0, "blink", false);
        StartIdleAnimation();
    }
    engine::Object* panel = main.Get();
    if (!panel) return;
    const float d = static_cast<float>(direction);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(this);
    sequence.Append(engine::Tweens::LocalMoveX(panel, d * SLIDE_DISTANCE, SLIDE_DURATION).SetEase(engine::Ease::InCubic));
    // The rebuild happens while the panel is at its far end, so the exchange of cells is not seen
    // in the centre. The empty highlight also means that browsing never sets off a celebration.
    sequence.AppendCallback([this, d] {
        if (main) main->transform.SetLocalPosition({-d * SLIDE_DISTANCE, 0, 0});
        DestroyCells();
        InitContent("");
    });
    sequence.AppendInterval(SLIDE_PAUSE);
    sequence.Append(engine::Tweens::LocalMoveX(panel, 0, SLIDE_DURATION).SetEase(engine::Ease::OutCubic));
}

// The content is hidden and the sequences are stopped before the signal, so listeners find the
// popup closed. The cells stay in place until the next Show destroys them.
void CollectionsPopupView::OnClose() {
    PlayClick();
    SetActive(content.Get(), false);
    StopSequences();
    onClose.Raise();
}

// Ends the slide and the celebration alike, since both are created with this view as their target.
void CollectionsPopupView::StopSequences() { engine::Tweens::Kill(this); }

void CollectionsPopupView::PlayClick() {
    if (audioService) audioService->PlayEffect(AudioId::UIButtonClickedStandard);
}

// Leaves out cells that are gone or about to be destroyed, so callers get only pointers to cells
// still in use.
std::vector<CollectionItem*> CollectionsPopupView::cells() const {
    std::vector<CollectionItem*> out;
    for (const auto& cell : _cells)
        if (CollectionItem* c = cell.Get(); c && !c->object()->IsDestroying()) out.push_back(c);
    return out;
}

std::string CollectionsPopupView::DebugText() const {
    if (!isOpen()) return "closed";
    std::string room = currentRoom();
    return "room=" + room + " index=" + std::to_string(_currentRoomId) +
           " level=" + std::to_string(userState ? userState->GetCollectionUpgradeLevel(room) : 0);
}
