#pragma once
// AnimationState: plays animations of one rig on tracks (the game uses track 0).
//
//   state.SetAnimation(0, "jump-on", false);           // current now; the queue is discarded
//   state.AddAnimation(0, "blink", true, 0);           // after "jump-on" completes
//   entry->complete.Connect([](TrackEntry& e) { ... });
//
// Timing (on the game clock, whole microseconds):
// - AddAnimation queues after the last entry of the track; on an empty track it acts like
//   SetAnimation, waiting `delay` first when it is positive. A delay > 0 counts from the start
//   of the previous entry; a delay <= 0 means: when the previous entry completes (its next loop
//   end if it loops), plus `delay`.
// - A looping entry repeats; a non-looping one holds its last frame until replaced.
// - ClearTrack removes all entries and leaves the skeleton in its current pose.
// Listeners, per entry and per state (the entry's first): start when an entry becomes current,
// complete every time a loop (or the single play) completes, end when an entry that started
// will never be applied again (replaced or cleared). They fire after the pose is applied, at the
// end of Apply, in the order they happened.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class Animation;
class Skeleton;
class SkeletonData;

class TrackEntry {
public:
    const Animation& animation() const { return *_animation; }
    int trackIndex() const { return _track; }
    bool loop() const { return _loop; }
    // Seconds played so far (not wrapped by loops).
    float trackTime() const { return _trackTime / 1e6f; }
    // The animation's length in seconds.
    float duration() const;
    // Times the entry completed (loops, or 1 for a single play that reached its end).
    int completions() const { return _completions; }

    Signal<TrackEntry&> start, complete, end;

private:
    friend class AnimationState;
    const Animation* _animation = nullptr;
    int _track = 0;
    bool _loop = false;
    int64_t _durationMicros = 0;
    int64_t _delay = 0;  // queued: switch point in the previous entry's track time
    int64_t _wait = 0;   // current: time left before it starts playing
    int64_t _trackTime = 0;
    int64_t _trackLast = 0;
    int _completions = 0;
    bool _started = false;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Makes `name` the current entry of `track`, discarding the queue; null (and an error line)
    // when the rig has no such animation.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues `name` after the last entry of `track` (see the timing rules above).
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Removes every entry of the track; the pose stays.
    void ClearTrack(int track);
    void ClearTracks();
    // The playing entry of the track, or null.
    TrackEntry* GetCurrent(int track) const;
    // Entries waiting behind the current one.
    size_t QueuedCount(int track) const;

    // Advances every track by `micros` of game time (completions and switches are recorded).
    void Update(int64_t micros);
    // Poses `skeleton`: from the set-up pose, each track's entry in track order; a skeleton with
    // no entry playing keeps its pose. Then delivers the listeners' events.
    void Apply(Skeleton& skeleton);
    // Apply's pose alone; the listeners' events wait for the next Apply.
    void Pose(Skeleton& skeleton) const;
    // Game time the tracks can advance before Update records an event (a completion, a queued
    // entry starting, a delayed one beginning); 0 when one is due at once.
    int64_t MicrosToNextEvent() const;
    // Events recorded since the last Apply, not yet delivered.
    bool HasPendingEvents() const { return !_events.empty(); }
    // Called first by SetAnimation, AddAnimation and ClearTrack(s), before the tracks change.
    std::function<void()> beforeChange;

    // Per-state listeners, called after the entry's own.
    Signal<TrackEntry&> onStart, onComplete, onEnd;

private:
    enum class EventType { Start, Complete, End };
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    Track& TrackAt(int track);
    void SetCurrent(Track& t, std::shared_ptr<TrackEntry> entry);
    void QueueCompletions(const std::shared_ptr<TrackEntry>& entry, int64_t from, int64_t to);
    void Queue(EventType type, const std::shared_ptr<TrackEntry>& entry);
    void Drain();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    struct Event { EventType type; std::shared_ptr<TrackEntry> entry; };
    std::vector<Event> _events;
    bool _draining = false;
};

}  // namespace engine
