#pragma once
// Drawing: the free-drawing board. Every finger on the screen draws its own stroke in the chosen
// colour and width; strokes begun after a change of colour or width lie in front of all earlier
// ones, because each change (and each opening) brings the point plane 0.01 nearer the camera.
// The board lives only as long as its scene; nothing is stored.
//
// Fingers come from the touch library's finger events: OnFingerSet every frame a finger is on the
// screen, OnFingerUp when it is lifted. A finger that came down on the interface (a pen, the
// sponge) does not draw. The buttons of the scene call the pressed-button helpers below, which add
// the highlight and the sound to SetColor, SetSize and DeleteLines.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/input/Gestures.h"
#include "engine/render/Color.h"
#include "engine/render/LineRenderer.h"
#include "game/audio/AudioId.h"

class Pen;

class Drawing : public engine::Component {
public:
    // One stroke being drawn: the finger and the line it draws.
    struct Link {
        engine::Finger finger;
        engine::Ref<engine::LineRenderer> line;
    };

    // Layering step: every change moves `distance` this much nearer the camera.
    static constexpr float LAYER_STEP = 0.01f;
    // The colour of new strokes on every opening of the board.
    static constexpr const char* OPENING_COLOR = "#FFFFFFFF";

    // Parent of all strokes.
    engine::Ref<engine::Object> container;
    // Cloned once per stroke: an object with a LineRenderer (its material colour and widths are
    // set on the clone). No strokes are drawn while it is empty.
    engine::Prefab strokeTemplate;
    // The pen buttons; the first is highlighted when the board opens.
    std::vector<engine::Ref<Pen>> pens;
    // The width buttons (extra to the pens): the one of the current width is highlighted.
    std::vector<engine::Ref<Pen>> sizeButtons;
    // Widths the width buttons pass, in their order (world units).
    std::vector<float> sizes;
    // How far in front of the camera new points lie (world units).
    float distance = 19;
    // Least distance between two recorded points of a stroke (world units, in three dimensions).
    float distanceThreshold = 0.5f;

    // Parses `color` in HTML notation ("#RRGGBBAA", "#RRGGBB" or "#RGB") into the colour of new
    // strokes (an unreadable text leaves it as it was, with a warning naming the text), moves
    // `distance` nearer by LAYER_STEP and sets every pen back to scale 1.
    void SetColor(const std::string& color);
    // Sets the width of new strokes and moves `distance` nearer by LAYER_STEP.
    void SetSize(float size);
    // Deletes every stroke under `container` and forgets every finger's stroke: a finger still
    // down starts a new stroke in its next frame.
    void DeleteLines();
    // Back to the house at once: loads "05_House" and unloads this scene, with no transition, no
    // click and no change to the back key's actions (the frame's back control has the curtain).
    void OnBack();

    // The scene's buttons: a pen (its colour, its highlight, the pen sound), a width button
    // (index into `sizeButtons` and `sizes`: the width, its highlight, a sound) and the sponge
    // (the board cleared with a sound).
    void OnPenPressed(Pen& pen);
    void OnSizePressed(int index);
    void OnClearPressed();
    // True once OnBack has asked for the house (later calls do nothing).
    bool leaving() const { return _leaving; }

    // The touch library's finger events.
    void OnFingerSet(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    const std::vector<Link>& links() const { return _links; }
    engine::Color currentColor() const { return _currentColor; }
    float currentSize() const { return _currentSize; }
    // Strokes made since the board opened or was last cleared (they are named "Stroke_<n>").
    int strokeCount() const { return _strokeCount; }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Drawing"; }
    std::string DebugText() const override;

private:
    void WritePositions(const engine::Finger& finger, engine::LineRenderer& line);
    void ResetPens();
    void HighlightSize();
    static void PlayEffect(AudioId id);

    std::vector<Link> _links;
    engine::Color _currentColor{1, 1, 1, 1};
    float _currentSize = 0.1f;
    int _strokeCount = 0;
    bool _leaving = false;
    engine::Connection _fingerSet, _fingerUp;
};
