#pragma once
// Owns every started timed sequence and resumes each when its wait is over.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace ng {

class Component;
class SequenceScheduler;

struct SequenceState {
    SequenceScheduler* scheduler = nullptr;
    Sequence::Handle root;                // owned here; nested steps are owned by their parents
    std::coroutine_handle<> resumePoint;  // the innermost step waiting
    Component* owner = nullptr;  // valid while the state runs: a component's release kills its states
    // A second component the sequence works on (a placement move running on the player): once it
    // is destroyed the sequence ends at its next wake, without being resumed.
    Ref<Component> subject;
    bool hasSubject = false;
    WakeKind wake = WakeKind::NextFrame;
    long readyFrame = 0;  // not resumed before this frame
    float wakeTime = 0.0f;
    bool resuming = false;
    bool finished = false;
    std::string delayedOperation;  // set for delayed calls
};

class SequenceScheduler {
  public:
    explicit SequenceScheduler(FrameClock& clock) : clock_(clock) {}
    ~SequenceScheduler();

    // A delayed call names its operation; a sequence with a subject also ends once the subject
    // is destroyed.
    SequenceHandle Start(Component& owner, Sequence sequence, std::string delayedOperation = {},
                         Component* subject = nullptr);
    void Stop(SequenceState* state);
    void Stop(SequenceHandle& handle);
    // Stops the owner's sequences (delayedCalls false) or its delayed calls (true).
    void StopAll(Component& owner, bool delayedCalls);
    void StopOwnedBy(Component& owner);  // both kinds: the owner is being destroyed
    void StopEverything();

    void ResumeDue();         // after the frame ticks
    void ResumeEndOfFrame();  // after rendering

    // Called by the awaitables: `at` waits for `kind` (and `seconds` for the timed kinds).
    void Suspend(SequenceState* state, std::coroutine_handle<> at, WakeKind kind, float seconds) {
        state->resumePoint = at;
        state->wake = kind;
        state->readyFrame = clock_.frameCount + 1;
        if (kind == WakeKind::EndOfFrame && !inEndOfFramePhase_) state->readyFrame = clock_.frameCount;
        if (kind == WakeKind::ScaledTime) state->wakeTime = clock_.time + seconds;
        if (kind == WakeKind::RealTime) state->wakeTime = clock_.unscaledTime + seconds;
    }

    std::size_t count() const { return states_.size(); }

  private:
    void Resume(SequenceState* state);
    // Resumes a due state, or stops it when its subject is gone.
    void ResumeOrEnd(SequenceState* state);
    void Kill(SequenceState* state);
    void Sweep();

    FrameClock& clock_;
    std::vector<std::shared_ptr<SequenceState>> states_;
    bool inEndOfFramePhase_ = false;
    bool needsSweep_ = false;
};

}  // namespace ng

namespace ng {

// The awaitables are defined here, inline, so that a wait costs no call into another file.
inline void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    SequenceState* s = h.promise().state;
    s->scheduler->Suspend(s, h, WakeKind::NextFrame, 0.0f);
}
inline void EndOfFrame::await_suspend(Sequence::Handle h) const noexcept {
    SequenceState* s = h.promise().state;
    s->scheduler->Suspend(s, h, WakeKind::EndOfFrame, 0.0f);
}
inline void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    SequenceState* s = h.promise().state;
    s->scheduler->Suspend(s, h, WakeKind::ScaledTime, seconds);
}
inline void WaitRealSeconds::await_suspend(Sequence::Handle h) const noexcept {
    SequenceState* s = h.promise().state;
    s->scheduler->Suspend(s, h, WakeKind::RealTime, seconds);
}

}  // namespace ng
