/*
 * Keeps a ledger of game time between the clock and the animation state. Update adds each clock
 * step to _owed and marks the pose due; CatchUp pays that time to the state, and PoseIfDue then
 * brings the skeleton up to it. The accessors state() and skeleton() settle these debts before
 * handing out a reference, while direct use of _state or _skeleton does not.
 */
#include "engine/rig/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/rig/SkeletonData.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    if (_data) Initialize(_data);
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::Initialize() {
    if (!_data && !skeletonPath.empty()) _data = SkeletonData::Load(skeletonPath);
    if (!_data) {
        if (skeletonPath.empty()) Log::Error("[SkeletonAnimation] No rig set on '{0}'", object() ? object()->Path() : std::string("?"));
        return false;
    }
    return Initialize(_data);
}

bool SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    if (!data) return false;
    _data = std::move(data);
    _skeleton = std::make_unique<Skeleton>(_data);
    _state = std::make_unique<AnimationState>(_data);
    // Runs while the old tracks are still in place, so time already owed is played and posed with
    // them, not with the tracks that follow.
    _state->beforeChange = [this] {
        PoseIfDue();
        _untilEvent = 0;  // the tracks change: their next event is looked up anew
    };
    _poseDue = false;
    _owed = 0;
    _untilEvent = 0;
    _lastMicros = Runtime::HasCurrent() ? Runtime::Current().timeMicros() : 0;
    return true;
}

void SkeletonAnimation::SetFlipX(bool flip) {
    if (_skeleton) skeleton().SetFlipX(flip);
}

void SkeletonAnimation::Awake() {
    if (!_skeleton) Initialize();
}

void SkeletonAnimation::OnEnable() {
    // Time spent disabled does not count.
    if (Runtime::HasCurrent()) _lastMicros = Runtime::Current().timeMicros();
}

void SkeletonAnimation::Update(float) {
    const int64_t now = Runtime::Current().timeMicros();
    const int64_t delta = now - _lastMicros;
    _lastMicros = now;
    if (!_skeleton) return;
    // At scale 1 the integer passes unrounded; a delta of 16667 at 0.5 becomes 8334. A negative
    // product counts as 0.
    _owed += std::max<int64_t>(0, timeScale == 1 ? delta : std::llround(static_cast<double>(delta) * timeScale));
    _poseDue = true;
    // With 50000 until the event and steps of 16000, three frames wait and the fourth goes on with
    // 64000. A zero _untilEvent never waits.
    if (_owed < _untilEvent && !_state->HasPendingEvents()) return;
    // Listeners are told in this frame, after the pose they may read.
    CatchUp();
    if (_state->HasPendingEvents()) {
        // Cleared before Apply so a listener that calls skeleton() does not pose again.
        _poseDue = false;
        _state->Apply(*_skeleton);
    }
    _untilEvent = _state->MicrosToNextEvent();
}

void SkeletonAnimation::Advance(int64_t micros) {
    if (!_skeleton) return;
    // Owed time goes first to keep time in order; micros is then added without timeScale.
    CatchUp();
    _state->Update(micros);
    _poseDue = false;
    _state->Apply(*_skeleton);
    _untilEvent = 0;
}

void SkeletonAnimation::CatchUp() {
    if (_owed == 0) return;
    _state->Update(_owed);
    _untilEvent = std::max<int64_t>(0, _untilEvent - _owed);
    _owed = 0;
}

void SkeletonAnimation::PoseIfDue() {
    CatchUp();
    if (!_poseDue) return;
    _poseDue = false;
    _state->Pose(*_skeleton);
}

Affine2 SkeletonAnimation::RootMatrix() const { return object() ? object()->transform.LocalToWorld() : Affine2{}; }

const std::vector<SkeletonDrawItem>& SkeletonAnimation::DrawItems() {
    _items.clear();
    if (_skeleton) skeleton().CollectDrawItems(RootMatrix(), _items);
    return _items;
}

// Reads the members without catching up, so the text can lag behind owed time.
std::string SkeletonAnimation::DebugText() const {
    if (!_skeleton) return "no rig";
    std::string text = _data->name;
    if (const TrackEntry* e = _state->GetCurrent(0)) text += " " + e->animation().name + (e->loop() ? " (loop)" : "");
    if (const Skin* s = _skeleton->skin()) text += " skin " + s->name;
    if (_skeleton->flipX()) text += " mirrored";
    return text;
}

}  // namespace engine
