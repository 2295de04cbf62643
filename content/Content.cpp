#include "content/Content.h"

#include "content/prefabs/AudioLibraryPrefab.h"
#include "content/prefabs/GateCanvasPrefab.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/InitScene.h"
#include "content/scenes/IntroScene.h"
#include "content/scenes/MissionScenes.h"
#include "content/scenes/PersistentUIScene.h"
#include "content/scenes/ShowcaseScene.h"

namespace content {

void RegisterContent() {
    RegisterAudioLibrary();
    RegisterInitScene();
    RegisterPersistentUIScene();
    RegisterGateCanvas();
    RegisterHomeScene();
    RegisterIntroScene();
    RegisterMissionScenes();
    RegisterShowcaseScene();
}

}  // namespace content
