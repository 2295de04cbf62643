#include "content/Content.h"

#include "content/scenes/InitScene.h"
#include "content/scenes/ShowcaseScene.h"

namespace content {

void RegisterContent() {
    RegisterInitScene();
    RegisterShowcaseScene();
}

}  // namespace content
