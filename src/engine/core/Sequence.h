#pragma once
// Timed sequences: C++20 coroutines owned by a component and resumed by the engine.
//
//     Sequence CoffeeStation::pouringCoffee() {
//         co_await WaitSeconds(0.3f);
//         co_await NextFrame();
//     }
//     tempCor = StartSequence(pouringCoffee());   // StopSequence(tempCor) ends it at once
//
// A sequence runs synchronously up to its first wait. Waits never finish in the frame they were
// entered (a zero-second wait ends in a later frame). Awaiting another Sequence runs it as a
// nested step. A stopped sequence's frame is freed and never resumed.
#include <coroutine>
#include <memory>

namespace ng {

class Component;
struct SequenceState;

class Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        SequenceState* state = nullptr;        // the running sequence this frame belongs to
        std::coroutine_handle<> continuation;  // the awaiting parent of a nested step
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    // Awaiting a Sequence runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    Handle handle_;
};

// Handle to a started sequence; reads as not running once it ended or was stopped.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> state) : state_(std::move(state)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    void reset() { state_.reset(); }

  private:
    friend class SequenceScheduler;
    std::weak_ptr<SequenceState> state_;
};

enum class WakeKind { NextFrame, EndOfFrame, ScaledTime, RealTime };

// Awaitables.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}  // clang 14 has no WaitSeconds(x) for aggregates
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace ng

// The awaitables' bodies need the scheduler, which needs the types above.
#include "engine/core/SequenceScheduler.h"  // IWYU pragma: export
