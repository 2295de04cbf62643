#include "content/prefabs/AudioLibraryPrefab.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "game/audio/AudioLibrary.h"

namespace content {

namespace {

struct Entry {
    AudioId id;
    const char* clip;  // under data/audio/
    float volume;
};

// The recordings of the game by sound id. Music plays a little under the effects.
const Entry ENTRIES[] = {
    {AudioId::MusicHouse01, "music_house_01", 0.55f},
    {AudioId::MusicHouse02, "music_house_02", 0.55f},
    {AudioId::MusicHouse03, "music_house_03", 0.55f},
    {AudioId::MusicMission01, "music_mission_01", 0.55f},
    {AudioId::MusicMinigames, "music_minigames", 0.5f},
    {AudioId::UIButtonClickedStandard, "ui_button_clicked_standard", 0.8f},
    {AudioId::UICollectionSuccess, "ui_collection_success", 0.9f},
    {AudioId::UICollectionComplete, "ui_collection_complete", 1.0f},
    {AudioId::UITransitionIn, "ui_transition_in", 0.7f},
    {AudioId::UITransitionOut, "ui_transition_out", 0.7f},
    {AudioId::ChangeRadioStation, "change_radio_station", 0.8f},
    {AudioId::HelicopterTakeOff, "helicopter_take_off", 0.8f},
    {AudioId::TruckAccelerate, "truck_accelerate", 0.8f},
    {AudioId::TruckAlarm, "truck_alarm", 0.45f},
    {AudioId::TruckAlarmEU, "truck_alarm_eu", 0.45f},
    {AudioId::HelicopterAccelerate, "helicopter_accelerate", 0.6f},
    {AudioId::HelicopterAlarm, "helicopter_alarm", 0.45f},
    {AudioId::HelicopterAlarmEU, "helicopter_alarm_eu", 0.45f},
    {AudioId::TruckDriving, "truck_driving", 0.7f},
    {AudioId::BoatDriveFast, "boat_drive_fast", 0.7f},
    {AudioId::StaffTickle, "staff_tickle", 0.8f},
    {AudioId::ClosetDoorOpen, "closet_door_open", 0.7f},
    {AudioId::ClosetDoorClose, "closet_door_close", 0.7f},
    {AudioId::LightOn, "light_on", 0.6f},
    {AudioId::LightOff, "light_off", 0.6f},
    {AudioId::ToiletFlushing, "toilet_flushing", 0.7f},
    {AudioId::TruckLifting, "truck_lifting", 0.5f},
    {AudioId::Break, "break", 0.8f},
    {AudioId::TruckTrunkDoorOpen, "truck_trunk_door_open", 0.7f},
    {AudioId::TruckTrunkDoorClose, "truck_trunk_door_close", 0.7f},
    {AudioId::TruckAlarmSilly, "truck_alarm_silly", 0.5f},
    {AudioId::PrankTriggerRubberDuck, "prank_trigger_rubber_duck", 0.8f},
    // The station's bell when an alarm starts.
    {AudioId::StationAlert, "station_alert", 0.8f},
    {AudioId::KidsCheer, "kids_cheer", 0.7f},
    {AudioId::StaffGettingAttention, "staff_getting_attention", 0.8f},
    {AudioId::StaffAskForItem, "staff_ask_for_item", 0.7f},
    {AudioId::TruckPuddleWet, "truck_puddle_wet", 0.8f},
    {AudioId::AccidentPlayground, "accident_playground", 0.5f},
    {AudioId::AccidentIcecream, "accident_icecream", 0.5f},
    // The fires of the missions and the hose.
    {AudioId::FireBurning, "fire_burning", 0.5f},
    {AudioId::FireBurningStart, "fire_burning_start", 0.7f},
    {AudioId::WaterHoseSpraying, "water_hose_spraying", 0.5f},
    // The mini-games: the entrances in the house and whack-a-mole.
    {AudioId::MiniGameEntranceChair, "minigame_entrance_chair", 0.8f},
    {AudioId::MiniGameEntrancePuzzle, "minigame_entrance_puzzle", 0.8f},
    {AudioId::GamesWhackAMoleMonsterHit, "games_whack_a_mole_monster_hit", 0.8f},
    {AudioId::GamesWhackAMoleToothbrushAppears, "games_whack_a_mole_toothbrush_appears", 0.7f},
};

}  // namespace

void RegisterAudioLibrary() {
    engine::Prefab::Register("Prefabs/Audio/AudioLibrary", [](engine::Object& root) {
        auto* library = root.AddComponent<AudioLibrary>();
        for (const Entry& e : ENTRIES) {
            auto item = std::make_shared<AudioLibrary::Item>();
            item->id = e.id;
            item->clip = engine::AudioClip::Load(e.clip);
            item->volume = e.volume;
            library->items.push_back(std::move(item));
        }
    });
}

}  // namespace content
