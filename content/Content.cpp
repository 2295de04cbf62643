#include "content/Content.h"

#include "content/prefabs/AudioLibraryPrefab.h"
#include "content/scenes/InitScene.h"

namespace content {

void RegisterContent() {
    RegisterAudioLibrary();
    RegisterInitScene();
}

}  // namespace content
