/*
 * Runs coroutine sequences for components: the scheduler starts one at once, parks it at its waits
 * and resumes it in a pass for due waits or a pass for the end of the frame. Nested steps share
 * the root's SequenceState, whose resumePoint names the innermost step, so a resume goes straight
 * there. Ending a sequence destroys its root frame but leaves the state listed until a sweep,
 * because the passes walk that list by index.
 */
#include "engine/core/Sequence.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SequenceScheduler.h"

namespace ng {

// --- Sequence ---------------------------------------------------------------------------------

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        // A nested step ended: the parent goes on at once, in the same resume.
        promise.state->resumePoint = promise.continuation;
        return promise.continuation;
    }
    // The root ended. Its frame stays suspended here, control returns to Resume, and the flag
    // makes Resume free it.
    promise.state->finished = true;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    std::fputs("A timed sequence threw an exception; sequences must not throw.\n", stderr);
    std::terminate();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// The child starts by direct transfer inside the current resume. Sharing the parent's state lets a
// wait at any depth reach the scheduler.
std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    child.state->resumePoint = handle_;
    return handle_;
}

// A killed state can stay listed until the next sweep, so the flag is tested as well as the
// pointer.
bool SequenceHandle::running() const {
    auto state = state_.lock();
    return state && !state->finished;
}

// --- SequenceScheduler ------------------------------------------------------------------------

SequenceScheduler::~SequenceScheduler() {
    StopEverything();
}

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence, std::string delayedOperation,
                                        Component* subject) {
    if (subject && subject->destroying()) return {};
    auto state = std::make_shared<SequenceState>();
    state->scheduler = this;
    state->root = sequence.release();
    // An empty Sequence has no frame to run and yields an empty handle.
    if (!state->root) return {};
    state->root.promise().state = state.get();
    state->resumePoint = state->root;
    state->owner = &owner;
    state->delayedOperation = std::move(delayedOperation);
    state->subject = Ref<Component>(subject);
    state->hasSubject = subject != nullptr;
    // Both lists get the state before it first runs, so a stop issued from its opening stretch
    // already finds it.
    states_.push_back(state);
    owner.sequences_.push_back(state.get());
    Resume(state.get());  // runs synchronously up to its first wait
    return SequenceHandle(state);
}

void SequenceScheduler::ResumeOrEnd(SequenceState* state) {
    // The flag tells a sequence that never had a subject from one whose subject is gone; both give
    // a null pointer.
    if (state->hasSubject) {
        const Component* subject = state->subject.get();
        if (!subject || subject->destroying()) {
            Stop(state);
            return;
        }
    }
    Resume(state);
}

void SequenceScheduler::Resume(SequenceState* state) {
    // While the flag is set the coroutine is on the call stack and its frame must not be
    // destroyed. Kill then just marks it, and the check after the resume frees it.
    state->resuming = true;
    state->resumePoint.resume();
    state->resuming = false;
    if (state->finished) Kill(state);
}

void SequenceScheduler::Kill(SequenceState* state) {
    if (state->resuming) {
        // Stopped from inside itself: it ends at its next wait, never resumed after.
        state->finished = true;
        return;
    }
    state->finished = true;
    if (state->root) {
        // Destroying the root frees the nested steps too: they live in the root's frame.
        state->root.destroy();
        state->root = nullptr;
    }
    if (state->owner) std::erase(state->owner->sequences_, state);
    state->owner = nullptr;
    needsSweep_ = true;
}

void SequenceScheduler::Stop(SequenceState* state) {
    // A null root means the state was killed before, so stopping twice does nothing.
    if (state && state->root) Kill(state);
}

void SequenceScheduler::Stop(SequenceHandle& handle) {
    if (auto state = handle.state_.lock()) Stop(state.get());
    handle.reset();
}

void SequenceScheduler::StopAll(Component& owner, bool delayedCalls) {
    // Kill erases from owner.sequences_, so the loop walks a copy.
    const std::vector<SequenceState*> owned = owner.sequences_;
    for (SequenceState* state : owned)
        if (state->delayedOperation.empty() != delayedCalls) Stop(state);
}

void SequenceScheduler::StopOwnedBy(Component& owner) {
    const std::vector<SequenceState*> owned = owner.sequences_;
    for (SequenceState* state : owned) Stop(state);
}

void SequenceScheduler::StopEverything() {
    for (std::size_t i = 0; i < states_.size(); ++i) Stop(states_[i].get());
    Sweep();
}

void SequenceScheduler::ResumeDue() {
    const long frame = clock_.frameCount;
    // Sequences started during this pass were already run to their first wait. A destroyed
    // owner's sequences were stopped when Destroy was asked for, so every live state may run.
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceState* s = states_[i].get();
        // A wait entered in frame 10 has readyFrame 11 and is passed over until then, even if its
        // time is up.
        if (s->readyFrame > frame || s->wake == WakeKind::EndOfFrame || !s->root || s->finished) continue;
        if (s->wake == WakeKind::ScaledTime && clock_.time < s->wakeTime) continue;
        if (s->wake == WakeKind::RealTime && clock_.unscaledTime < s->wakeTime) continue;
        ResumeOrEnd(s);
    }
    Sweep();
}

void SequenceScheduler::ResumeEndOfFrame() {
    // Suspend reads this flag: an EndOfFrame wait entered earlier in frame 10 is due at the end of
    // frame 10, one entered during this pass at the end of frame 11.
    inEndOfFramePhase_ = true;
    const long frame = clock_.frameCount;
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceState* s = states_[i].get();
        if (!s->root || s->finished || s->wake != WakeKind::EndOfFrame || s->readyFrame > frame) continue;
        ResumeOrEnd(s);
    }
    inEndOfFramePhase_ = false;
    Sweep();
}

void SequenceScheduler::Sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    // Dropping the shared pointer also lets the weak handles expire.
    std::erase_if(states_, [](const std::shared_ptr<SequenceState>& s) { return !s->root; });
}

}  // namespace ng
