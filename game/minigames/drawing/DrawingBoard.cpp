/*
 * Repaints the lines of a Drawing as ink on two layers, once per LateUpdate. A pass drops strokes
 * whose lines have gone, takes in new ones, moves finished segments to the board and then repaints
 * the rest wet. That order matters, because the later steps use a stroke's line without checking
 * it. The baked count is the border between the layers: segments below it are on the board, those
 * from it onwards are wet.
 */
#include "game/minigames/drawing/DrawingBoard.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Object.h"
#include "game/minigames/drawing/Drawing.h"

namespace {

bool IsLinked(const Drawing& drawing, const engine::LineRenderer* line) {
    for (const Drawing::Link& link : drawing.links())
        if (link.line.Get() == line) return true;
    return false;
}

// The first point stands for the whole stroke, and a larger z counts as farther away.
float Depth(const engine::LineRenderer& line) { return line.points.empty() ? 0.0f : line.points.front().z; }

}  // namespace

void DrawingBoard::AppendSegment(std::vector<engine::Vec2>& out, const std::vector<engine::Vec3>& p, size_t i) {
    // Needs i + 1 to be a valid index. At an end of the stroke the missing neighbour is replaced
    // by the end point itself: with three points, segment 0 uses points 0, 0, 1, 2 and segment 1
    // uses 0, 1, 2, 2.
    engine::Vec2 p0 = p[i > 0 ? i - 1 : i].xy(), p1 = p[i].xy(), p2 = p[i + 1].xy();
    engine::Vec2 p3 = p[i + 2 < p.size() ? i + 2 : i + 1].xy();
    engine::AppendCurve(out, p0, p1, p2, p3, CURVE_STEP);
}

void DrawingBoard::PaintSegments(engine::PaintLayer& layer, const engine::LineRenderer& line, size_t from, size_t to) {
    static std::vector<engine::Vec2> curve;
    for (size_t i = from; i < to; ++i) {
        curve.clear();
        curve.push_back(line.points[i].xy());
        AppendSegment(curve, line.points, i);
        layer.Paint(curve, line.startWidth, line.startColor);
    }
}

size_t DrawingBoard::settledCount() const {
    return static_cast<size_t>(std::count_if(_strokes.begin(), _strokes.end(), [](const Stroke& s) { return s.settled; }));
}

void DrawingBoard::Track() {
    for (const Drawing::Link& link : drawing->links()) {
        engine::LineRenderer* line = link.line.Get();
        if (!line || line->points.empty()) continue;
        bool known = false;
        // Only the newest strokes can be new: look from the end.
        for (auto it = _strokes.rbegin(); it != _strokes.rend() && !known; ++it) known = it->address == line;
        if (known) continue;
        line->SetEnabled(false);
        // The raw address serves for comparison and is not dereferenced; access goes through the
        // Ref, which can tell when the line has gone.
        _strokes.push_back({engine::Ref<engine::LineRenderer>(line), line});
    }
}

bool DrawingBoard::DropGone() {
    auto gone = [](const Stroke& s) { return !s.line || s.line->IsDestroying(); };
    if (std::none_of(_strokes.begin(), _strokes.end(), gone)) return false;
    std::erase_if(_strokes, gone);
    // Ink cannot be taken off one stroke at a time: the board is painted again from what stays.
    if (board) board->Clear();
    // A fresh Stroke has baked at 0 and both flags off, so Settle paints the remaining strokes
    // again from their first segment.
    for (Stroke& s : _strokes) s = {s.line, s.address};
    return true;
}

void DrawingBoard::Settle(Stroke& s, bool linked, bool bakeable) {
    const engine::LineRenderer& line = *s.line;
    size_t n = line.points.size();
    if (!bakeable || !board) return;
    if (n == 1) {
        // A single point is baked after the finger lifts, since a second point would turn the dot
        // into a curve.
        if (!linked && !s.dotBaked) {
            board->Paint({line.points.front().xy()}, line.startWidth, line.startColor);
            s.dotBaked = true;
        }
    } else {
        // A segment's curve is final once the point after it is known, or the stroke ended.
        size_t final = linked ? (n >= 3 ? n - 2 : 0) : n - 1;
        // With five points and the finger down, final is 3: segments 0 to 2 have their neighbours,
        // while segment 3 still waits for a point after it. After the lift final is 4.
        if (final > s.baked) {
            PaintSegments(*board, line, s.baked, final);
            s.baked = final;
        }
    }
    s.settled = !linked && (n == 1 ? s.dotBaked : s.baked == n - 1);
}

void DrawingBoard::PaintWet() {
    _signature.clear();
    for (const Stroke& s : _strokes) {
        if (s.settled) continue;
        _signature.push_back(reinterpret_cast<size_t>(s.address));
        _signature.push_back(s.line->points.size());
        _signature.push_back(s.baked);
    }
    // The same strokes with the same point and baked counts would give the same picture, so the
    // repaint is skipped. When the last wet stroke settles, the signature turns empty and differs
    // once more, which clears the layer.
    if (_signature == _wetSignature) return;
    _wetSignature = _signature;
    wet->Clear();
    for (const Stroke& s : _strokes) {
        if (s.settled) continue;
        const engine::LineRenderer& line = *s.line;
        size_t n = line.points.size();
        if (n == 1) wet->Paint({line.points.front().xy()}, line.startWidth, line.startColor);
        else PaintSegments(*wet, line, s.baked, n - 1);
    }
}

void DrawingBoard::LateUpdate(float) {
    if (!drawing) return;
    DropGone();
    Track();
    // The farthest stroke still being drawn: ink at its depth or farther may go on the board.
    float farthestLive = -std::numeric_limits<float>::infinity();
    for (const Drawing::Link& link : drawing->links())
        if (const engine::LineRenderer* line = link.line.Get(); line && !line->points.empty()) farthestLive = std::max(farthestLive, Depth(*line));
    bool anySettling = false;
    for (Stroke& s : _strokes) {
        if (s.settled) continue;
        bool linked = IsLinked(*drawing, s.address);
        // With a live stroke at depth 18.99, a finished one at 18.97 stays wet. With no live
        // stroke the limit is minus infinity and everything may be baked. The tolerance is far
        // below LAYER_STEP, so it does not mix layers.
        Settle(s, linked, Depth(*s.line) >= farthestLive - 1e-4f);
        anySettling = true;
    }
    // After the strokes have been deleted nothing is settling, but the old signature still brings
    // one PaintWet call that wipes the layer.
    if (wet && (anySettling || !_wetSignature.empty())) PaintWet();
}

std::string DrawingBoard::DebugText() const {
    return std::to_string(_strokes.size()) + " strokes, " + std::to_string(settledCount()) + " on the board";
}
