/*
 * Keeps the table of sound names and their fixed numbers in a single list macro, then hands that
 * list to the enum helper to declare AudioId. Because name and number stand together in one row,
 * whatever is built from the list takes both from the same place and needs no second table kept in
 * step. Data holds the number rather than the name, so a changed number makes stored data point at
 * another sound or at none, while a changed name affects only the source and whatever uses the
 * name as text.
 */
#pragma once
// The game's sounds by id. The numbers are stored in scene data: never renumber them.
// Groups by hundreds: music 50-70, interface 100-131, house 200-710, vehicles 1000-1710,
// mission actions 2000-2560, extra scenes 2800-3100, mini-games 4001-5499.

#include <cstdint>
#include <string>

#include "game/core/EnumExtensions.h"

// Each row calls X with a name and its number; whoever expands the list supplies X and so decides
// what a row becomes. Numbers are written out, so a row's place does not set its value: 1004 is
// followed by 1006, and a new row between them shifts nothing. Give a new sound a number no other
// row has, since C++ accepts two enumerators of equal value and the two sounds could then not be
// told apart. Every row but the last ends in a backslash with nothing after it; a row added at the
// end needs one put on the row before. A // comment inside the list would swallow the rows after
// it.
#define AUDIO_ID_VALUES(X)                    \
    X(None, 0)                                \
    X(MusicHouse01, 50)                       \
    X(MusicHouse02, 51)                       \
    X(MusicHouse03, 52)                       \
    X(MusicMission01, 60)                     \
    X(MusicMinigames, 70)                     \
    X(UIButtonClickedStandard, 100)           \
    X(UICollectionSuccess, 110)               \
    X(UICollectionComplete, 120)              \
    X(UITransitionIn, 130)                    \
    X(UITransitionOut, 131)                   \
    X(ClosetDoorOpen, 200)                    \
    X(ClosetDoorClose, 201)                   \
    X(KitchenClosetDoorOpen, 205)             \
    X(KitchenClosetDoorClose, 206)            \
    X(FridgeDoorOpen, 210)                    \
    X(FridgeDoorClose, 211)                   \
    X(OvenDoorOpen, 220)                      \
    X(OvenDoorClose, 221)                     \
    X(LockerDoorOpen, 230)                    \
    X(LockerDoorClose, 231)                   \
    X(LightOn, 300)                           \
    X(LightOff, 301)                          \
    X(ToiletFlushing, 320)                    \
    X(ShowerOn, 350)                          \
    X(ChangeRadioStation, 400)                \
    X(StaffTickle, 430)                       \
    X(StaffTickleLong, 440)                   \
    X(StaffGettingAttention, 450)             \
    X(StaffAskForItem, 500)                   \
    X(BossScreaming, 510)                     \
    X(BossAnsweringPhone, 520)                \
    X(TelephoneRings, 600)                    \
    X(TelephonePickUp, 601)                   \
    X(TelephonePutDown, 602)                  \
    X(StationAlert, 700)                      \
    X(StaffSlidesDown, 710)                   \
    X(TruckDoorOpen, 1000)                    \
    X(TruckDoorClose, 1001)                   \
    X(TruckDriving, 1002)                     \
    X(TruckAccelerate, 1003)                  \
    X(TruckAlarm, 1004)                       \
    X(TruckAlarmSilly, 1006)                  \
    X(TruckAlarmEU, 1007)                     \
    X(TruckPuddleWet, 1020)                   \
    X(TruckTrunkDoorOpen, 1030)               \
    X(TruckTrunkDoorClose, 1031)              \
    X(TruckLifting, 1050)                     \
    X(HelicopterTakeOff, 1500)                \
    X(HelicopterAccelerate, 1510)             \
    X(HelicopterAlarm, 1520)                  \
    X(HelicopterAlarmEU, 1521)                \
    X(BoatAlarm, 1700)                        \
    X(BoatAlarmUS, 1701)                      \
    X(BoatAlarmEU, 1702)                      \
    X(BoatDriveFast, 1710)                    \
    X(FireBurning, 2000)                      \
    X(FireBurningStart, 2010)                 \
    X(WaterHoseSpraying, 2020)                \
    X(CatMewing, 2030)                        \
    X(CatJumping, 2031)                       \
    X(Break, 2040)                            \
    X(KidsCheer, 2050)                        \
    X(PrankPlaceFartPillow, 2060)             \
    X(PrankTriggerFartPillow, 2070)           \
    X(PrankPlaceMouse, 2080)                  \
    X(PrankTriggerMouse, 2090)                \
    X(PrankPlaceRubberDuck, 2100)             \
    X(PrankTriggerRubberDuck, 2110)           \
    X(AccidentAirplane, 2500)                 \
    X(AccidentBike, 2510)                     \
    X(AccidentIcecream, 2520)                 \
    X(AccidentPlayground, 2530)               \
    X(AccidentSkatepark, 2540)                \
    X(AccidentTree, 2550)                     \
    X(ActionCloud, 2560)                      \
    X(Clown1, 2800)                           \
    X(Clown2, 2810)                           \
    X(Clown3, 2820)                           \
    X(Clown4, 2830)                           \
    X(Clown5, 2840)                           \
    X(Clown6, 2850)                           \
    X(Xray1, 2900)                            \
    X(Xray2, 2910)                            \
    X(Xray3, 2920)                            \
    X(Heartbeat, 2950)                        \
    X(Announcement1, 3000)                    \
    X(Announcement2, 3010)                    \
    X(Announcement3, 3020)                    \
    X(Announcement4, 3030)                    \
    X(Swoop, 3100)                            \
    X(Match3SwapGems, 4001)                   \
    X(GamesWhackAMoleToothbrushAppears, 5000) \
    X(GamesWhackAMoleMonsterHit, 5001)        \
    X(MiniGameEntranceChair, 5002)            \
    X(MiniGameEntrancePuzzle, 5100)           \
    X(DrawingPenChosen, 5200)                 \
    X(DrawingSizeChosen, 5201)                \
    X(DrawingBoardCleared, 5202)              \
    X(MiniGameEntranceEasel, 5203)            \
    X(GamesSortPick, 5300)                    \
    X(GamesSortWrongDrop, 5301)               \
    X(GamesSortCollect, 5302)                 \
    X(GamesSortEnd, 5303)                     \
    X(GamesSortEntrance, 5304)                \
    X(GamesMatch3Pop, 5400)                   \
    X(GamesMatch3Shuffle, 5401)               \
    X(GamesMatch3Entrance, 5402)

// The list is passed by its bare name: a function-like macro without parentheses after it is not
// expanded on the spot, so the helper can apply it to an X of its own. The helper has to be
// defined before this line, hence the include of EnumExtensions.h above. The int32_t argument has
// the same width on every platform, which suits numbers kept in data; the highest in the list,
// 5402, is far below its limit. Zero is None, so an id that is zero-initialised names no sound
// instead of a real one.
RH_ENUM_DECLARE(AudioId, int32_t, AUDIO_ID_VALUES)
