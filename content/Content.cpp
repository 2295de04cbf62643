#include "content/Content.h"

#include "content/scenes/InitScene.h"

namespace content {

void RegisterContent() {
    RegisterInitScene();
}

}  // namespace content
