#pragma once
// DrawingBoard: shows the strokes of a Drawing as felt-pen ink. Each stroke is a smooth curve
// through its recorded points (even width, round ends and corners). Ink that can no longer change
// is painted once into the `board` layer, which costs one texture copy a frame however much is on
// it; the last piece of every stroke still being drawn (its curve waits for the next point) is
// repainted each frame on the `wet` layer above it. The strokes' own line renderers are switched
// off once the board shows them.
//
// Order: strokes begun later lie nearer the camera and in front. A stroke is painted into the
// board only when no stroke still being drawn lies behind it, so a finger that keeps drawing in an
// older colour never paints over newer strokes; until then its ink stays on the wet layer.
// Strokes that go (DeleteLines) take their ink with them: the board is painted again from the ones
// that stay.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PaintLayer.h"

class Drawing;

class DrawingBoard : public engine::Component {
public:
    // Longest straight piece of a painted curve, in world units (3 pixels at 1080 lines).
    static constexpr float CURVE_STEP = 0.03f;

    engine::Ref<Drawing> drawing;
    engine::Ref<engine::PaintLayer> board;
    engine::Ref<engine::PaintLayer> wet;

    // Strokes shown, and of them those whose ink is all on the board.
    size_t strokeCount() const { return _strokes.size(); }
    size_t settledCount() const;
    // Appends the curve of segment `i` (from point i to point i + 1) of `points`, without point i.
    static void AppendSegment(std::vector<engine::Vec2>& out, const std::vector<engine::Vec3>& points, size_t i);

    void LateUpdate(float dt) override;
    const char* TypeName() const override { return "DrawingBoard"; }
    std::string DebugText() const override;

private:
    struct Stroke {
        engine::Ref<engine::LineRenderer> line;
        const engine::LineRenderer* address = nullptr;
        size_t baked = 0;  // segments painted into the board
        bool dotBaked = false;
        bool settled = false;  // lifted and all on the board
    };
    void Track();
    bool DropGone();
    void Settle(Stroke& stroke, bool linked, bool bakeable);
    void PaintWet();
    static void PaintSegments(engine::PaintLayer& layer, const engine::LineRenderer& line, size_t from, size_t to);

    std::vector<Stroke> _strokes;  // in the order they began: far to near
    std::vector<size_t> _wetSignature, _signature;
};
