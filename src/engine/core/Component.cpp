/*
 * Switches components on and off and passes their timed work to the engine's sequence scheduler,
 * reached through the owning object's scene. Switching on goes through the scene, while switching
 * off calls the hook right here. A delayed call is itself a sequence, started with its operation's
 * name so that it can be found again.
 */
#include "engine/core/Component.h"

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace ng {

Component::~Component() {
    // The life record is shared, so whoever holds it can still read that the component is gone
    // after its memory is freed.
    life_->alive = false;
}

Transform& Component::transform() const {
    return object_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Stored before the checks below, so a change made during a build or on an inactive object is
    // kept even though no hook runs now.
    enabled_ = enabled;
    Scene& scene = object_->scene();
    if (!created_ || scene.building() || !object_->activeInHierarchy() || destroying_) return;
    if (enabled) {
        scene.ActivateIfEnabled(*this);
    } else if (activeCalled_) {
        // Cleared before the hook, so the component already counts as deactivated if the hook
        // switches it again.
        activeCalled_ = false;
        OnDeactivate();
    }
}

bool Component::CanStartSequence() const {
    if (!destroying_ && object_ && object_->activeInHierarchy()) return true;
    Log::Error("A sequence cannot start on an inactive or destroyed component.", object_);
    return false;
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!CanStartSequence()) return {};
    return object_->scene().engine().sequences().Start(*this, std::move(sequence));
}

SequenceHandle Component::StartSequenceFor(Component& subject, Sequence sequence) {
    if (!CanStartSequence()) return {};
    return object_->scene().engine().sequences().Start(*this, std::move(sequence), {}, &subject);
}

void Component::StopSequence(SequenceHandle& handle) {
    object_->scene().engine().sequences().Stop(handle);
}

void Component::StopAllSequences() {
    object_->scene().engine().sequences().StopAll(*this, false);
}

namespace {

// The coroutine keeps references to the owner and the operation, not copies, so both must outlive
// the wait.
Sequence DelayedCall(Component& owner, const Operation& operation, float delay) {
    co_await WaitSeconds{delay};
    operation.call(owner, Argument{});
}

}  // namespace

void Component::CallLater(std::string_view operation, float delaySeconds) {
    const Operation* op = type_ ? type_->FindOperation(operation) : nullptr;
    if (!op) {
        Log::Error("No operation " + std::string(operation) + " to call later.", object_);
        return;
    }
    // Only destruction refuses the call; unlike StartSequence, an inactive object is accepted.
    if (destroying_) return;
    object_->scene().engine().sequences().Start(*this, DelayedCall(*this, *op, delaySeconds), op->name);
}

void Component::CancelCallsLater() {
    object_->scene().engine().sequences().StopAll(*this, true);
}

bool Component::IsCallPending(std::string_view operation) const {
    // A finished state can still be in the list, so it must not count as pending.
    for (const SequenceState* s : sequences_)
        if (!s->finished && s->delayedOperation == operation) return true;
    return false;
}

}  // namespace ng
