/*
 * Turns finger events into line objects and keeps in _links which finger feeds which line. While
 * the component is enabled, a finger-set event finds or makes that finger's link and then offers
 * the line a new point; finger-up just drops the link, so the finished line stays where it is.
 * Colour and width are read when a stroke begins, distance whenever a point is placed, so the
 * button handlers change state and later finger events pick it up.
 */
#include "game/minigames/drawing/Drawing.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioService.h"
#include "game/core/SceneNames.h"
#include "game/core/SceneFlow.h"
#include "game/minigames/drawing/Pen.h"
#include "mvc/Context.h"

namespace {

// With one byte per channel the text takes nine characters and a terminator, which fits the
// buffer; opaque white gives #FFFFFFFF.
std::string HtmlText(engine::Color c) {
    engine::Color32 v = c.ToColor32();
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", v.r, v.g, v.b, v.a);
    return buf;
}

}  // namespace

void Drawing::OnEnable() {
    if (engine::InputSystem* input = engine::Input::System()) {
        _fingerSet = input->gestures().fingerSet.Connect([this](const engine::Finger& f) { OnFingerSet(f); });
        _fingerUp = input->gestures().fingerUp.Connect([this](const engine::Finger& f) { OnFingerUp(f); });
    }
    // SetColor puts the pens back to scale 1, so the first pen is highlighted after it. It also
    // takes one LAYER_STEP: from the default distance of 19, the first opening draws at 18.99.
    SetColor(OPENING_COLOR);
    if (!pens.empty() && pens.front()) pens.front()->Highlight();
    HighlightSize();
}

void Drawing::OnDisable() {
    _fingerSet.Disconnect();
    _fingerUp.Disconnect();
}

void Drawing::SetColor(const std::string& color) {
    if (!engine::Color::TryParseHtml(color, _currentColor))
        engine::Log::Warning("[Drawing::SetColor] Not a colour: '{0}'; new strokes keep {1}", color, HtmlText(_currentColor));
    // The step is taken even when the text was not a colour. A colour change followed by a width
    // change moves 18.99 to 18.97.
    distance -= LAYER_STEP;
    ResetPens();
}

void Drawing::SetSize(float size) {
    _currentSize = size;
    distance -= LAYER_STEP;
}

void Drawing::DeleteLines() {
    if (engine::Object* parent = container.Get())
        for (engine::Object* child : parent->Children()) engine::Destroy(child);
    _links.clear();
    // The counter restarts with the empty board, so the next stroke is named Stroke_0 again.
    _strokeCount = 0;
}

void Drawing::OnBack() {
    engine::Scene* own = object()->scene();
    if (_leaving || !own) return;
    // The result of Replace becomes _leaving, so a request that was turned down can be made again
    // by a later press. Without a SceneFlow in the context, a temporary one is built on the
    // scene's own manager.
    if (SceneFlow* flow = mvc::FindInContext<SceneFlow>()) _leaving = flow->Replace(own->name(), SceneNames::HOUSE);
    else if (own->manager()) _leaving = SceneFlow(*own->manager()).Replace(own->name(), SceneNames::HOUSE);
}

void Drawing::OnPenPressed(Pen& pen) {
    SetColor(pen.color);
    // This must follow SetColor, whose ResetPens would otherwise undo the highlight.
    pen.Highlight();
    PlayEffect(AudioId::DrawingPenChosen);
}

void Drawing::OnSizePressed(int index) {
    if (index < 0 || static_cast<size_t>(index) >= sizes.size()) return;
    SetSize(sizes[static_cast<size_t>(index)]);
    HighlightSize();
    PlayEffect(AudioId::DrawingSizeChosen);
}

void Drawing::OnClearPressed() {
    DeleteLines();
    PlayEffect(AudioId::DrawingBoardCleared);
}

void Drawing::OnFingerSet(const engine::Finger& finger) {
    if (!strokeTemplate || finger.startedOverGui) return;
    Link* link = nullptr;
    for (Link& l : _links)
        if (l.finger.index == finger.index) link = &l;
    if (link && !link->line) {
        // Its stroke went with its object (a scene change, say): the finger starts a new one.
        std::erase_if(_links, [&](const Link& l) { return l.finger.index == finger.index; });
        link = nullptr;
    }
    if (!link) {
        engine::Object* parent = container.Get();
        engine::Object* stroke = engine::Instantiate(strokeTemplate, parent ? parent : object());
        if (!stroke) return;
        stroke->name = "Stroke_" + std::to_string(_strokeCount++);
        auto* line = stroke->GetComponent<engine::LineRenderer>();
        if (!line) {
            engine::Log::Error("[Drawing::OnFingerSet] The stroke template {0} has no LineRenderer", strokeTemplate.name());
            engine::Destroy(stroke);
            return;
        }
        // Width and colour are fixed here for the whole stroke; pressing another pen while the
        // finger is down changes later strokes.
        line->startWidth = line->endWidth = _currentSize;
        line->SetColor(_currentColor);
        _links.push_back({finger, engine::Ref<engine::LineRenderer>(line)});
        // The pointer is taken after push_back, which may move the vector's elements.
        link = &_links.back();
    }
    link->finger = finger;
    WritePositions(finger, *link->line);
}

void Drawing::WritePositions(const engine::Finger& finger, engine::LineRenderer& line) {
    if (line.points.empty()) {
        // A finger that was already down when its stroke was cleared starts again where it is,
        // not with a line from where it first came down.
        line.AddPosition(finger.down ? finger.GetStartWorldPosition(distance) : finger.GetWorldPosition(distance));
        return;
    }
    engine::Vec3 p = finger.GetWorldPosition(distance);
    engine::Vec3 last = line.points.back();
    // The gap is measured from the last recorded point, not from the last frame, so slow movement
    // adds up: at a threshold of 0.5, a finger 0.3 away adds nothing and one 0.6 away adds a
    // point.
    if ((p - last).Length() > distanceThreshold) line.AddPosition(p);
}

void Drawing::OnFingerUp(const engine::Finger& finger) {
    std::erase_if(_links, [&](const Link& l) { return l.finger.index == finger.index; });
}

void Drawing::ResetPens() {
    for (auto& pen : pens)
        if (pen) pen->ResetScale();
}

void Drawing::HighlightSize() {
    for (size_t i = 0; i < sizeButtons.size() && i < sizes.size(); ++i) {
        Pen* button = sizeButtons[i].Get();
        if (!button) continue;
        button->ResetScale();
        // Exact comparison works because OnSizePressed copies the width unchanged from sizes. A
        // width that is not in the list leaves the buttons at scale 1.
        if (sizes[i] == _currentSize) button->Highlight();
    }
}

void Drawing::PlayEffect(AudioId id) {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(id);
}

std::string Drawing::DebugText() const {
    return engine::FormatMessage("colour {0}, width {1}, distance {2}, {3} drawing",
                                 {engine::MakeLogArg(HtmlText(_currentColor)), engine::MakeLogArg(_currentSize), engine::MakeLogArg(distance),
                                  engine::MakeLogArg(_links.size())});
}
