/*
 * Hooks up the game's content in one place by calling the registration functions of its audio
 * library, scenes, prefabs and character rigs one after another. RegisterContent holds no state
 * and returns nothing; what gets registered is decided inside the functions it calls.
 */
#include "content/Content.h"

#include "content/prefabs/AudioLibraryPrefab.h"
#include "content/ui/CollectionItemPrefab.h"
#include "content/prefabs/FinishedMissionPrefab.h"
#include "content/prefabs/FirePrefab.h"
#include "content/prefabs/GateCanvasPrefab.h"
#include "content/prefabs/ItemPrefabs.h"
#include "content/prefabs/StaffCharacterPrefab.h"
#include "content/scenes/DecorationsScene.h"
#include "content/scenes/DrawingScene.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/HouseScene.h"
#include "content/scenes/InitScene.h"
#include "content/scenes/IntroScene.h"
#include "content/scenes/MemoryScene.h"
#include "content/scenes/MissionEndScene.h"
#include "content/scenes/MissionScenes.h"
#include "content/scenes/PersistentUIScene.h"
#include "content/scenes/PuzzleScene.h"
#include "content/scenes/ShowcaseScene.h"
#include "content/scenes/SortTheThingsScene.h"
#include "content/scenes/TutorialHouseScene.h"
#include "content/scenes/StaffCharactersScene.h"
#include "content/scenes/WhackAMoleScene.h"

namespace content {

// The front-screen monkey calls this once, before its first Runtime exists, and then makes a new
// Runtime for each run, so what is registered here has to outlast a single Runtime.
void RegisterContent() {
    RegisterAudioLibrary();
    RegisterInitScene();
    RegisterPersistentUIScene();
    RegisterGateCanvas();
    RegisterItemPrefabs();
    RegisterCollectionItemPrefab();
    RegisterHomeScene();
    RegisterHouseScene();
    RegisterTutorialHouseScene();
    RegisterIntroScene();
    RegisterMissionScenes();
    RegisterShowcaseScene();
    // The staff benchmark calls this one without the rest, so it must keep working without the
    // registrations above it.
    RegisterCharacterSkeletons();
    RegisterStaffCharactersScene();
    RegisterDecorationsScene();
    RegisterFinishedMission();
    RegisterFirePrefab();
    RegisterMissionEndScene();
    RegisterPuzzleScene();
    RegisterWhackAMoleScene();
    RegisterDrawingScene();
    RegisterSortTheThingsScene();
    RegisterMemoryScene();
}

}  // namespace content
