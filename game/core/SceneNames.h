#pragma once
// The names of the game's scenes.

struct SceneNames {
    static constexpr const char* Init = "01_Init";
    static constexpr const char* PERSISTENT_UI = "02_PersistentUI";
    static constexpr const char* VosselIntro = "03_VosselIntro";
    static constexpr const char* Home = "04_Home";
    static constexpr const char* HOUSE = "05_House";
    static constexpr const char* MISSION_AMBULANCE_COUNTRYSIDE = "Mission_Ambulance_Countryside";
    static constexpr const char* MISSION_AMBULANCE_CITY = "Mission_Ambulance_City";
    static constexpr const char* MISSION_AMBULANCE_DESERT = "Mission_Ambulance_Desert";
    static constexpr const char* MISSION_HELI_CITY = "Mission_Heli_City";
    static constexpr const char* TUTORIAL_HOUSE = "Tutorial_House";
    static constexpr const char* GAME_DRAWING = "Drawing";
    static constexpr const char* GAME_PUZZLE = "Puzzle";
    static constexpr const char* GAME_MEMORY = "Memory";
    static constexpr const char* GAME_WHACK_A_MOLE = "WhackAMole";
    static constexpr const char* GAME_SORT_THE_THINGS = "SortTheThings";
    static constexpr const char* SHOWCASE = "Showcase";  // every drawing and interface feature (development)
    static constexpr const char* STAFF_CHARACTERS = "StaffCharacters";  // the house's people side by side (development)
    static constexpr const char* DECORATIONS = "Decorations";  // the boss, the drivers and every decoration (development)
    static constexpr const char* MISSION_END = "MissionEnd";  // the end screen over a finished rescue (development)
};
