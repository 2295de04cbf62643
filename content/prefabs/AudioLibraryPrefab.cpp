/*
 * Registers a prefab whose builder fills one AudioLibrary component from a constant table of
 * sounds. Each row ties an AudioId to a clip name and a volume, and the builder turns it into an
 * item holding the loaded clip. RegisterAudioLibrary has to run before the prefab is asked for by
 * its path. A sound id without a row gets no item from here, even though a layout may name it
 * without an error, since the layout code checks names against AudioId and not against this table.
 */
#include "content/prefabs/AudioLibraryPrefab.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "game/audio/AudioLibrary.h"

namespace content {

namespace {

// One row of the table. The rows are initialised by position, so the order of these fields must
// match the order of the values in ENTRIES.
struct Entry {
    // The key that joins a row to the rest of the game. Nothing here looks for repeats: two rows
    // with one id would give two items.
    AudioId id;
    // Written without folder or extension and handed on as it stands. The rows use string
    // literals, so the pointer stays valid for the whole run of the program.
    const char* clip;  // under data/audio/
    // Copied to the item row by row, so a single recording can be given its own volume without a
    // change to the loop that builds the items.
    float volume;
};

// The recordings of the game by sound id, all at one volume (their files are balanced).
constexpr float PLAYBACK_VOLUME = AudioLibrary::PLAYBACK_VOLUME;
// A new sound needs its AudioId and a row here; the array's size and the loop follow by
// themselves. The compiler checks the id but not the clip's name, so a misspelt name can show up
// no earlier than when the clip is loaded. The two spellings are matched by hand and do not follow
// one strict rule: MiniGameEntranceChair goes with "minigame_entrance_chair", not
// "mini_game_entrance_chair".
const Entry ENTRIES[] = {
    {AudioId::MusicHouse01, "music_house_01", PLAYBACK_VOLUME},
    {AudioId::MusicHouse02, "music_house_02", PLAYBACK_VOLUME},
    {AudioId::MusicHouse03, "music_house_03", PLAYBACK_VOLUME},
    {AudioId::MusicMission01, "music_mission_01", PLAYBACK_VOLUME},
    {AudioId::MusicMinigames, "music_minigames", PLAYBACK_VOLUME},
    {AudioId::UIButtonClickedStandard, "ui_button_clicked_standard", PLAYBACK_VOLUME},
    {AudioId::UICollectionSuccess, "ui_collection_success", PLAYBACK_VOLUME},
    {AudioId::UICollectionComplete, "ui_collection_complete", PLAYBACK_VOLUME},
    {AudioId::UITransitionIn, "ui_transition_in", PLAYBACK_VOLUME},
    {AudioId::UITransitionOut, "ui_transition_out", PLAYBACK_VOLUME},
    {AudioId::ChangeRadioStation, "change_radio_station", PLAYBACK_VOLUME},
    {AudioId::HelicopterTakeOff, "helicopter_take_off", PLAYBACK_VOLUME},
    {AudioId::TruckAccelerate, "truck_accelerate", PLAYBACK_VOLUME},
    {AudioId::TruckAlarm, "truck_alarm", PLAYBACK_VOLUME},
    {AudioId::TruckAlarmEU, "truck_alarm_eu", PLAYBACK_VOLUME},
    {AudioId::HelicopterAccelerate, "helicopter_accelerate", PLAYBACK_VOLUME},
    {AudioId::HelicopterAlarm, "helicopter_alarm", PLAYBACK_VOLUME},
    {AudioId::HelicopterAlarmEU, "helicopter_alarm_eu", PLAYBACK_VOLUME},
    {AudioId::TruckDriving, "truck_driving", PLAYBACK_VOLUME},
    {AudioId::BoatDriveFast, "boat_drive_fast", PLAYBACK_VOLUME},
    {AudioId::StaffTickle, "staff_tickle", PLAYBACK_VOLUME},
    {AudioId::ClosetDoorOpen, "closet_door_open", PLAYBACK_VOLUME},
    {AudioId::ClosetDoorClose, "closet_door_close", PLAYBACK_VOLUME},
    {AudioId::LightOn, "light_on", PLAYBACK_VOLUME},
    {AudioId::LightOff, "light_off", PLAYBACK_VOLUME},
    {AudioId::ToiletFlushing, "toilet_flushing", PLAYBACK_VOLUME},
    {AudioId::TruckLifting, "truck_lifting", PLAYBACK_VOLUME},
    {AudioId::Break, "break", PLAYBACK_VOLUME},
    {AudioId::TruckTrunkDoorOpen, "truck_trunk_door_open", PLAYBACK_VOLUME},
    {AudioId::TruckTrunkDoorClose, "truck_trunk_door_close", PLAYBACK_VOLUME},
    {AudioId::TruckAlarmSilly, "truck_alarm_silly", PLAYBACK_VOLUME},
    {AudioId::PrankTriggerRubberDuck, "prank_trigger_rubber_duck", PLAYBACK_VOLUME},
    // The station's bell when an alarm starts.
    {AudioId::StationAlert, "station_alert", PLAYBACK_VOLUME},
    {AudioId::KidsCheer, "kids_cheer", PLAYBACK_VOLUME},
    {AudioId::StaffGettingAttention, "staff_getting_attention", PLAYBACK_VOLUME},
    {AudioId::StaffAskForItem, "staff_ask_for_item", PLAYBACK_VOLUME},
    {AudioId::TruckPuddleWet, "truck_puddle_wet", PLAYBACK_VOLUME},
    {AudioId::AccidentPlayground, "accident_playground", PLAYBACK_VOLUME},
    {AudioId::AccidentIcecream, "accident_icecream", PLAYBACK_VOLUME},
    // The fires of the missions and the hose.
    {AudioId::FireBurning, "fire_burning", PLAYBACK_VOLUME},
    {AudioId::FireBurningStart, "fire_burning_start", PLAYBACK_VOLUME},
    {AudioId::WaterHoseSpraying, "water_hose_spraying", PLAYBACK_VOLUME},
    // The mini-games: the entrances in the house and whack-a-mole.
    {AudioId::MiniGameEntranceChair, "minigame_entrance_chair", PLAYBACK_VOLUME},
    // The jigsaw's puzzle on the kitchen table.
    {AudioId::MiniGameEntrancePuzzle, "minigame_entrance_puzzle", PLAYBACK_VOLUME},
    {AudioId::GamesWhackAMoleMonsterHit, "games_whack_a_mole_monster_hit", PLAYBACK_VOLUME},
    {AudioId::GamesWhackAMoleToothbrushAppears, "games_whack_a_mole_toothbrush_appears", PLAYBACK_VOLUME},
    // The drawing board.
    {AudioId::DrawingPenChosen, "drawing_pen_chosen", PLAYBACK_VOLUME},
    {AudioId::DrawingSizeChosen, "drawing_size_chosen", PLAYBACK_VOLUME},
    {AudioId::DrawingBoardCleared, "drawing_board_cleared", PLAYBACK_VOLUME},
    {AudioId::MiniGameEntranceEasel, "minigame_entrance_easel", PLAYBACK_VOLUME},
    // The sorting game: picking up, a soft wrong drop, sorting, the end, its entrance's pills.
    {AudioId::GamesSortPick, "games_sort_pick", PLAYBACK_VOLUME},
    {AudioId::GamesSortWrongDrop, "games_sort_wrong_drop", PLAYBACK_VOLUME},
    {AudioId::GamesSortCollect, "games_sort_collect", PLAYBACK_VOLUME},
    {AudioId::GamesSortEnd, "games_sort_end", PLAYBACK_VOLUME},
    {AudioId::GamesSortEntrance, "games_sort_entrance", PLAYBACK_VOLUME},
    // The match-three: the swap, the soft pop of a line, the shuffle of a board without moves,
    // its entrance's bubbly dish.
    {AudioId::Match3SwapGems, "match3_swap_gems", PLAYBACK_VOLUME},
    {AudioId::GamesMatch3Pop, "games_match3_pop", PLAYBACK_VOLUME},
    {AudioId::GamesMatch3Shuffle, "games_match3_shuffle", PLAYBACK_VOLUME},
    {AudioId::GamesMatch3Entrance, "games_match3_entrance", PLAYBACK_VOLUME},
    // The house's ambient things: their answers to a touch, the sounds of the places, the
    // heart monitor's beeping loops.
    {AudioId::AmbientPlantRustle, "ambient_plant_rustle", PLAYBACK_VOLUME},
    {AudioId::AmbientPlantPop, "ambient_plant_pop", PLAYBACK_VOLUME},
    {AudioId::AmbientFishBubbles, "ambient_fish_bubbles", PLAYBACK_VOLUME},
    {AudioId::AmbientClockRing, "ambient_clock_ring", PLAYBACK_VOLUME},
    {AudioId::AmbientClockSpin, "ambient_clock_spin", PLAYBACK_VOLUME},
    {AudioId::AmbientLampClick, "ambient_lamp_click", PLAYBACK_VOLUME},
    {AudioId::AmbientTeddySqueak, "ambient_teddy_squeak", PLAYBACK_VOLUME},
    {AudioId::AmbientTeddyGiggle, "ambient_teddy_giggle", PLAYBACK_VOLUME},
    {AudioId::AmbientBallBoing, "ambient_ball_boing", PLAYBACK_VOLUME},
    {AudioId::AmbientFlaskFizz, "ambient_flask_fizz", PLAYBACK_VOLUME},
    {AudioId::AmbientTvChannel, "ambient_tv_channel", PLAYBACK_VOLUME},
    {AudioId::AmbientTapSqueak, "ambient_tap_squeak", PLAYBACK_VOLUME},
    {AudioId::AmbientBirds, "ambient_birds", PLAYBACK_VOLUME},
    {AudioId::AmbientRoad, "ambient_road", PLAYBACK_VOLUME},
    {AudioId::AmbientRiver, "ambient_river", PLAYBACK_VOLUME},
    {AudioId::AmbientOpBeep, "ambient_op_beep", PLAYBACK_VOLUME},
    {AudioId::AmbientMonitorCalm, "ambient_monitor_calm", PLAYBACK_VOLUME},
    {AudioId::AmbientMonitorQuick, "ambient_monitor_quick", PLAYBACK_VOLUME},
    {AudioId::AmbientMonitorSleepy, "ambient_monitor_sleepy", PLAYBACK_VOLUME},
};

}  // namespace

void RegisterAudioLibrary() {
    // The lambda captures nothing and reads only the constant table, so it can be kept and run
    // long after this function has returned. The clips are loaded inside it, as part of building
    // the object and not of registering the path.
    engine::Prefab::Register("Prefabs/Audio/AudioLibrary", [](engine::Object& root) {
        // Each run adds a new component to the root it is given, with items of its own, so two
        // objects built from this prefab do not share their items.
        auto* library = root.AddComponent<AudioLibrary>();
        // Items are added in the order of the table, one for each row.
        for (const Entry& e : ENTRIES) {
            // Made anew inside the loop: a single item shared by the rows would leave the list
            // full of pointers to the last sound.
            auto item = std::make_shared<AudioLibrary::Item>();
            item->id = e.id;
            // The result is not tested here, so a row adds its item whatever Load returns, and the
            // number of items added equals the number of rows.
            item->clip = engine::AudioClip::Load(e.clip);
            // A copy, so changing the item's volume later leaves the table as it was.
            item->volume = e.volume;
            // Comes last because the move leaves `item` empty: a field set through it after this
            // line would go through a null pointer.
            library->items.push_back(std::move(item));
        }
    });
}

}  // namespace content
