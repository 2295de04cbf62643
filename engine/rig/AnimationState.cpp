/*
 * Keeps a current entry and a queue for each track, and splits playback into advancing time,
 * posing a skeleton and telling listeners. Update moves track times and switches entries but only
 * records events, so no listener runs while it walks the tracks. Apply poses from those times,
 * then drains the recorded events. Times are whole microseconds, so loop ends and switch points
 * compare exactly. The event list shares ownership of entries, so a replaced one lives at least
 * until its End is delivered.
 */
#include "engine/rig/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/rig/Skeleton.h"
#include "engine/rig/SkeletonData.h"

namespace engine {

namespace {
// Rounds to the nearest microsecond: 0.7f is slightly below 0.7 and would truncate to 699999
// instead of 700000.
int64_t ToMicros(double seconds) { return std::llround(seconds * 1e6); }
}  // namespace

float TrackEntry::duration() const { return _animation->duration; }

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}
AnimationState::~AnimationState() = default;

AnimationState::Track& AnimationState::TrackAt(int track) {
    // Growing the vector can move the tracks, so a Track reference taken before this call must not
    // be used after it.
    if (track >= static_cast<int>(_tracks.size())) _tracks.resize(track + 1);
    return _tracks[track];
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view name, bool loop) {
    if (track < 0) return nullptr;
    const Animation* animation = _data->FindAnimation(name);
    if (!animation) {
        Log::Error("[AnimationState] Rig '{0}' has no animation '{1}'", _data->name, name);
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->_animation = animation;
    e->_track = track;
    e->_loop = loop;
    e->_durationMicros = ToMicros(animation->duration);
    return e;
}

void AnimationState::Queue(EventType type, const std::shared_ptr<TrackEntry>& entry) { _events.push_back({type, entry}); }

void AnimationState::SetCurrent(Track& t, std::shared_ptr<TrackEntry> entry) {
    // End of the old entry is recorded before Start of the new one, and listeners hear them in
    // that order.
    if (t.current) Queue(EventType::End, t.current);
    t.current = std::move(entry);
    if (t.current) {
        t.current->_started = true;
        Queue(EventType::Start, t.current);
    }
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    // Runs before the name is looked up, so it is called even when the animation turns out to be
    // missing.
    if (beforeChange) beforeChange();
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = TrackAt(track);
    t.queue.clear();  // never started: no events
    SetCurrent(t, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (beforeChange) beforeChange();
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = TrackAt(track);
    const int64_t d = ToMicros(delay);
    if (!t.current) {
        SetCurrent(t, entry);
        entry->_wait = std::max<int64_t>(0, d);
        return entry;
    }
    const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
    int64_t at = d;
    if (d <= 0) {
        const int64_t length = last._durationMicros;
        if (length > 0) {
            // The end of the loop now playing: with a length of 1000000 and a track time of
            // 2300000, 1 + 2 loops give 3000000. A last entry that is still queued has track time
            // 0, so this gives its first loop end.
            if (last._loop) at += length * (1 + last._trackTime / length);
            else at += std::max(length, last._trackTime);
        } else {
            at += last._trackTime;
        }
    }
    // A negative delay longer than the wait would put the switch point before the previous entry's
    // start, so it stops at 0.
    entry->_delay = std::max<int64_t>(0, at);
    t.queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) return;
    if (beforeChange) beforeChange();
    Track& t = _tracks[track];
    t.queue.clear();
    if (t.current) Queue(EventType::End, t.current);
    t.current.reset();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < _tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) return nullptr;
    return _tracks[track].current.get();
}

size_t AnimationState::QueuedCount(int track) const {
    if (track < 0 || track >= static_cast<int>(_tracks.size())) return 0;
    return _tracks[track].queue.size();
}

void AnimationState::QueueCompletions(const std::shared_ptr<TrackEntry>& entry, int64_t from, int64_t to) {
    const int64_t length = entry->_durationMicros;
    int count = 0;
    // Counts the loop ends in (from, to]: with length 400, going from 300 to 900 gives 2 - 0 = 2.
    // A loop of zero length completes once per call that moves time forward.
    if (entry->_loop) count = length > 0 ? static_cast<int>(to / length - from / length) : (to > from ? 1 : 0);
    else if (entry->_completions == 0 && to >= length) count = 1;
    for (int i = 0; i < count; ++i) {
        ++entry->_completions;
        Queue(EventType::Complete, entry);
    }
}

void AnimationState::Update(int64_t micros) {
    if (micros < 0) micros = 0;
    for (Track& t : _tracks) {
        if (!t.current) continue;
        int64_t delta = micros;
        if (t.current->_wait > 0) {
            t.current->_wait -= delta;
            if (t.current->_wait > 0) continue;
            // Time left over after the wait goes into playing: a wait of 30 and a step of 50 leave
            // 20.
            delta = -t.current->_wait;
            t.current->_wait = 0;
        }
        TrackEntry* cur = t.current.get();
        cur->_trackLast = cur->_trackTime;
        cur->_trackTime += delta;
        // One long step can pass through several short queued entries, so switching repeats until
        // the current entry keeps the remaining time.
        while (true) {
            TrackEntry* next = t.queue.empty() ? nullptr : t.queue.front().get();
            // Completions count only up to the switch point; loop ends beyond it belong to time
            // the next entry plays. One exactly at the switch point still counts, and is recorded
            // before End.
            const int64_t limit = next ? std::min(cur->_trackTime, next->_delay) : cur->_trackTime;
            QueueCompletions(t.current, cur->_trackLast, limit);
            if (!next || cur->_trackTime < next->_delay) break;
            // Measured against the old entry's clock, so it must be read before cur moves on; the
            // new entry starts that far in and no time is lost.
            const int64_t overshoot = cur->_trackTime - next->_delay;
            auto entry = t.queue.front();
            t.queue.pop_front();
            SetCurrent(t, entry);
            cur = entry.get();
            cur->_trackLast = 0;
            cur->_trackTime = overshoot;
        }
    }
}

int64_t AnimationState::MicrosToNextEvent() const {
    int64_t next = INT64_MAX;
    for (const Track& t : _tracks) {
        const TrackEntry* e = t.current.get();
        if (!e) continue;
        if (e->_wait > 0) {
            next = std::min(next, e->_wait);
            continue;
        }
        if (!t.queue.empty()) next = std::min(next, t.queue.front()->_delay - e->_trackTime);
        const int64_t length = e->_durationMicros;
        // Time to the next loop end: length 1000000 at track time 2300000 gives 3000000 - 2300000
        // = 700000. Exactly on a loop end it gives a whole length, as that completion is already
        // recorded.
        if (e->_loop) next = std::min(next, length > 0 ? (e->_trackTime / length + 1) * length - e->_trackTime : 0);
        else if (e->_completions == 0) next = std::min(next, length - e->_trackTime);
    }
    // A switch point already passed gives a negative distance, which becomes 0. With nothing to
    // come the result stays INT64_MAX.
    return std::max<int64_t>(0, next);
}

void AnimationState::Apply(Skeleton& skeleton) {
    Pose(skeleton);
    Drain();
}

void AnimationState::Pose(Skeleton& skeleton) const {
    bool any = false;
    // An entry still waiting does not count as playing, so a skeleton whose tracks all wait keeps
    // its pose.
    for (const Track& t : _tracks) any |= t.current && t.current->_wait <= 0;
    if (any) {
        // Every frame starts from the set-up pose, so nothing a previous animation keyed lingers.
        skeleton.SetToSetupPose();
        for (const Track& t : _tracks) {
            const TrackEntry* e = t.current.get();
            if (!e || e->_wait > 0) continue;
            int64_t time = e->_trackTime;
            // Wrapping shows the first frame at an exact loop end, while a single play is held at
            // its length.
            if (e->_loop) time = e->_durationMicros > 0 ? time % e->_durationMicros : 0;
            else time = std::min(time, e->_durationMicros);
            e->_animation->Apply(skeleton, static_cast<float>(time / 1e6));
        }
    }
    skeleton.UpdateWorldTransform();
}

void AnimationState::Drain() {
    // A listener that calls Apply gets the pose only; the outer pass delivers whatever is recorded
    // meanwhile.
    if (_draining) return;
    _draining = true;
    // Listeners may set or queue animations; their events are delivered in this same pass.
    for (size_t i = 0; i < _events.size(); ++i) {
        // Copied because a listener can append to _events and move its storage; the copy also
        // keeps the entry alive during the calls.
        Event ev = _events[i];
        TrackEntry& e = *ev.entry;
        switch (ev.type) {
            case EventType::Start: e.start.Raise(e); onStart.Raise(e); break;
            case EventType::Complete: e.complete.Raise(e); onComplete.Raise(e); break;
            case EventType::End: e.end.Raise(e); onEnd.Raise(e); break;
        }
    }
    _events.clear();
    _draining = false;
}

}  // namespace engine
