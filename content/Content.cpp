#include "content/Content.h"

#include "content/prefabs/AudioLibraryPrefab.h"
#include "content/prefabs/GateCanvasPrefab.h"
#include "content/prefabs/ItemPrefabs.h"
#include "content/prefabs/StaffCharacterPrefab.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/InitScene.h"
#include "content/scenes/IntroScene.h"
#include "content/scenes/PersistentUIScene.h"
#include "content/scenes/ShowcaseScene.h"
#include "content/scenes/StaffCharactersScene.h"

namespace content {

void RegisterContent() {
    RegisterAudioLibrary();
    RegisterInitScene();
    RegisterPersistentUIScene();
    RegisterGateCanvas();
    RegisterItemPrefabs();
    RegisterHomeScene();
    RegisterIntroScene();
    RegisterShowcaseScene();
    RegisterCharacterSkeletons();
    RegisterStaffCharactersScene();
}

}  // namespace content
