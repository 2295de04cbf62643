/*
 * Forwards calls on tween and sequence handles to the current runtime's TweenManager, passing the
 * handle itself so the manager can check it. No tween state is kept here. Without a manager,
 * queries answer false or zero and other calls do nothing, while fluent calls still return the
 * same handle so a chain continues.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Handles only talk to an existing manager: a call on a handle never makes one.
TweenManager* M() { return TweenManager::Existing(); }
using Callback = TweenManager::Callback;
using Place = TweenManager::Place;
}  // namespace

// Queries can have an effect: the manager's lookup kills a tween whose target has been destroyed,
// and then reports it as inactive.
bool Tween::IsActive() const { auto* m = M(); return m && m->IsActive(*this); }
bool Tween::IsPlaying() const { auto* m = M(); return m && m->IsPlaying(*this); }
bool Tween::IsComplete() const { auto* m = M(); return m && m->IsComplete(*this); }
float Tween::Elapsed(bool includeLoops) const { auto* m = M(); return m ? m->Elapsed(*this, includeLoops) : 0.0f; }
float Tween::Duration(bool includeLoops) const { auto* m = M(); return m ? m->Duration(*this, includeLoops) : 0.0f; }
int Tween::CompletedLoops() const { auto* m = M(); return m ? m->CompletedLoops(*this) : 0; }

// Play and Pause set the same flag, so repeating either one changes nothing.
Tween& Tween::Play() { if (auto* m = M()) m->SetPlaying(*this, true); return *this; }
Tween& Tween::Pause() { if (auto* m = M()) m->SetPlaying(*this, false); return *this; }
void Tween::Kill(bool complete) { if (auto* m = M()) m->Kill(*this, complete); }
void Tween::Complete() { if (auto* m = M()) m->Complete(*this); }
Tween& Tween::Goto(float seconds, bool andPlay) { if (auto* m = M()) m->Goto(*this, seconds, andPlay); return *this; }

// The settings and callbacks return Tween&, even when called on a Sequence. In a chain that builds
// a sequence, Append, Join and the like must therefore come before SetEase or OnComplete.
Tween& Tween::SetEase(Ease ease) { if (auto* m = M()) m->SetEase(*this, ease); return *this; }
Tween& Tween::SetLoops(int loops, LoopType type) { if (auto* m = M()) m->SetLoops(*this, loops, type); return *this; }
Tween& Tween::SetDelay(float seconds) { if (auto* m = M()) m->SetDelay(*this, seconds); return *this; }
Tween& Tween::SetAutoKill(bool autoKill) { if (auto* m = M()) m->SetAutoKill(*this, autoKill); return *this; }
Tween& Tween::SetRelative(bool relative) { if (auto* m = M()) m->SetRelative(*this, relative); return *this; }
Tween& Tween::SetUpdate(bool unscaledTime) { if (auto* m = M()) m->SetUnscaled(*this, unscaledTime); return *this; }
Tween& Tween::SetTarget(const Trackable* target) { if (auto* m = M()) m->SetTarget(*this, target); return *this; }
Tween& Tween::From(bool relative) { if (auto* m = M()) m->From(*this, relative); return *this; }

// The function is moved to the manager; if there is none, it is dropped with the parameter.
Tween& Tween::OnStart(std::function<void()> callback) { if (auto* m = M()) m->SetCallback(*this, Callback::Start, std::move(callback)); return *this; }
Tween& Tween::OnStepComplete(std::function<void()> callback) { if (auto* m = M()) m->SetCallback(*this, Callback::StepComplete, std::move(callback)); return *this; }
Tween& Tween::OnComplete(std::function<void()> callback) { if (auto* m = M()) m->SetCallback(*this, Callback::Complete, std::move(callback)); return *this; }
Tween& Tween::OnKill(std::function<void()> callback) { if (auto* m = M()) m->SetCallback(*this, Callback::Kill, std::move(callback)); return *this; }
Tween& Tween::OnUpdate(std::function<void()> callback) { if (auto* m = M()) m->SetCallback(*this, Callback::Update, std::move(callback)); return *this; }

// The four tween placements differ by the Place value alone. The last argument is a time that
// Place::At reads; the others pass 0.
Sequence& Sequence::Append(Tween tween) { if (auto* m = M()) m->SequenceAdd(*this, tween, Place::End, 0); return *this; }
Sequence& Sequence::Join(Tween tween) { if (auto* m = M()) m->SequenceAdd(*this, tween, Place::Join, 0); return *this; }
Sequence& Sequence::Insert(float seconds, Tween tween) { if (auto* m = M()) m->SequenceAdd(*this, tween, Place::At, seconds); return *this; }
Sequence& Sequence::Prepend(Tween tween) { if (auto* m = M()) m->SequenceAdd(*this, tween, Place::Start, 0); return *this; }
// The flag chooses the side: false adds the gap at the end, true at the start.
Sequence& Sequence::AppendInterval(float seconds) { if (auto* m = M()) m->SequenceInterval(*this, seconds, false); return *this; }
Sequence& Sequence::PrependInterval(float seconds) { if (auto* m = M()) m->SequenceInterval(*this, seconds, true); return *this; }
// The 0 is ignored here, because the true flag makes the manager use the current end of the
// timeline.
Sequence& Sequence::AppendCallback(std::function<void()> callback) { if (auto* m = M()) m->SequenceCallback(*this, 0, true, std::move(callback)); return *this; }
Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) { if (auto* m = M()) m->SequenceCallback(*this, seconds, false, std::move(callback)); return *this; }

}  // namespace engine
