/*
 * Registers a template that makes its root a canvas, adds the gate component to that same object
 * and lets BuildGatePanelFor fill it, so an instance needs no other scene objects.
 */
#include "content/prefabs/GateCanvasPrefab.h"

#include "content/ui/GatePanel.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/QMGate.h"

namespace content {

void RegisterGateCanvas() {
    engine::Prefab::Register(QuillmossUtils::QMGate::RESOURCE, [](engine::Object& root) {
        // In front of every other canvas.
        root.AddComponent<engine::Canvas>()->sortingOrder = 1000;
        BuildGatePanelFor(&root, root.AddComponent<QuillmossUtils::QMGate>());
    });
}

}  // namespace content
