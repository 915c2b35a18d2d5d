/*
 * Turns clip time into part placements. Evaluate binds the rig on first use, takes a transition if
 * one is due, advances the playback clocks, samples and blends poses, writes them over each part's
 * rest placement and fires clip events last. Play and the cross-fades only change the playback
 * state, so their effect shows at the next Evaluate. ApplyLookAt must run after Evaluate, as it
 * turns the head from the pose just written.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationModule.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace ng {
namespace {

// Resolves a track's part name: empty means the animator's own object, a name with a slash is a
// path from it, and a plain name is searched through the whole subtree below it. With duplicate
// names the first one visited wins.
SceneObject* FindPart(SceneObject& root, const std::string& part) {
    if (part.empty()) return &root;
    if (part.find('/') != std::string::npos) {
        Transform* t = root.transform().Find(part);
        return t ? &t->object() : nullptr;
    }
    SceneObject* found = nullptr;
    for (const Transform* child : root.transform().children()) {
        child->object().VisitSubtree(true, [&](const SceneObject& o) {
            if (o.name() == part) found = const_cast<SceneObject*>(&o);
            // Returning false ends the visit at the first match.
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

}  // namespace

// Covers an animator destroyed while still registered, as the module holds plain pointers. After
// OnDeactivate module_ is null and nothing is left to do.
Animator::~Animator() {
    if (module_) module_->Remove(*this);
}

void Animator::OnActivate() {
    // Every activation starts over in the default state, as an animator that was switched off
    // comes back.
    current_ = {};
    fading_ = false;
    module_ = object().scene().engine().Find<AnimationModule>();
    if (module_)
        module_->Add(*this);
    else
        Log::Error("Animator: the engine has no animation module, nothing will move.", &object());
}

void Animator::OnDeactivate() {
    if (module_) module_->Remove(*this);
    module_ = nullptr;
}

int Animator::FindState(const std::string& name, const char* action) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    Log::Error(std::string("Animator: cannot ") + action + " '" + name + "', there is no such state.",
               &object());
    return -1;
}

bool Animator::CheckLayer(int layer) const {
    if (layer == -1 || layer == 0) return true;
    Log::Error("Animator: there is no layer " + std::to_string(layer) + ".", &object());
    return false;
}

// A state without a clip counts as one second long, so its normalised time equals its seconds. The
// minimum keeps divisions by the length away from zero.
float Animator::ClipLength(int state) const {
    if (state < 0 || !states[std::size_t(state)].clip) return 1.0f;
    return std::max(states[std::size_t(state)].clip->length, 1e-4f);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!CheckLayer(layer)) return;
    const int index = FindState(state, "play");
    if (index < 0) return;
    // Normalised time becomes seconds here: 0.5 on a 2 second clip starts at 1 second.
    current_ = {index, normalizedTime * ClipLength(index)};
    fading_ = false;
    ++generation_;
}

void Animator::CrossFade(const std::string& state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    if (!CheckLayer(layer)) return;
    const int index = FindState(state, "cross-fade to");
    if (index < 0) return;
    // During a fade, the state being faded into counts as the current one. A share of 0.25 over
    // its 2 second clip gives a fade of 0.5 seconds.
    const int from = fading_ ? target_.state : current_.state;
    StartFade(index, normalizedTransitionDuration * ClipLength(from < 0 ? index : from),
              normalizedTimeOffset * ClipLength(index));
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds) {
    const int index = FindState(state, "cross-fade to");
    if (index >= 0) StartFade(index, seconds, 0.0f);
}

// Common end of both cross-fades and the authored transitions; times are in seconds. The caller
// must pass a valid state index.
void Animator::StartFade(int state, float seconds, float startTime) {
    // With no duration, or nothing playing yet to blend from, the state is entered at once. This
    // also means that a running fade has a duration above 0, which Evaluate divides by.
    if (seconds <= 0.0f || current_.state < 0) {
        current_ = {state, startTime};
        fading_ = false;
        ++generation_;
        return;
    }
    if (fading_) {
        // The rig stands between two states here, and only one source can be kept, so the blended
        // pose of the last Evaluate becomes the fixed source. Fading from either state alone would
        // make the rig jump.
        frozen_ = pose_;
        sourceFrozen_ = true;
    } else {
        sourceFrozen_ = false;
    }
    target_ = {state, startTime};
    fading_ = true;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = seconds;
    ++generation_;
}

// Copies the authored parameters at the first use, so SetBool never alters the authored values.
// Later edits to parameters are not seen, and the values outlast a deactivation.
std::vector<std::pair<std::string, bool>>& Animator::Values() const {
    if (!valuesReady_) {
        for (const AnimatorParameter& p : parameters) values_.emplace_back(p.name, p.value);
        valuesReady_ = true;
    }
    return values_;
}

bool Animator::GetBool(const std::string& name) const {
    for (const auto& [key, value] : Values())
        if (key == name) return value;
    Log::Error("Animator: there is no parameter '" + name + "'.", &object());
    return false;
}

void Animator::SetBool(const std::string& name, bool value) {
    for (auto& [key, stored] : Values())
        if (key == name) {
            stored = value;
            return;
        }
    Log::Error("Animator: there is no parameter '" + name + "'.", &object());
}

const std::string& Animator::currentState() const {
    // Gives the function something to return a reference to while no state is playing.
    static const std::string none;
    const int state = fading_ ? target_.state : current_.state;
    return state < 0 ? none : states[std::size_t(state)].name;
}

float Animator::normalizedTime() const {
    const Playback& p = fading_ ? target_ : current_;
    return p.state < 0 ? 0.0f : p.time / ClipLength(p.state);
}

// Returns the slot of a part, or -1 if the rig lacks it. Tracks of different states that name the
// same object share one slot, which lets their poses be blended index by index.
int Animator::SlotFor(const std::string& part, bool optional, const std::string& stateName) {
    SceneObject* found = FindPart(object(), part);
    if (!found) {
        if (!optional)
            Log::Error(
                "Animator: state '" + stateName + "' moves a part '" + part + "' that the rig does not have.",
                &object());
        return -1;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].part.get() == found) return int(i);
    const Transform& t = found->transform();
    slots_.push_back({Ref<SceneObject>(found), {t.localPosition(), t.localRotation(), t.localScale()}});
    return int(slots_.size() - 1);
}

// Runs once, before the first pose is written, so the rest placements are those of the untouched
// rig. Activation does not clear bound_: binding again would take an animated pose for the rest.
void Animator::Bind() {
    bound_ = true;
    trackSlots_.assign(states.size(), {});
    for (std::size_t s = 0; s < states.size(); ++s) {
        if (!states[s].clip) continue;
        for (const AnimationTrack& track : states[s].clip->tracks)
            trackSlots_[s].push_back(SlotFor(track.part, states[s].clip->partsOptional, states[s].name));
    }
    // The head is always reset from its animated pose, so look-at turns never pile up.
    headSlot_ = headPart.empty() ? -1 : SlotFor(headPart, true, "");
    pose_.assign(slots_.size(), PartPose{});
}

// Takes the first transition in list order whose conditions hold, so the order is their priority.
void Animator::CheckTransitions() {
    if (current_.state < 0) return;
    const std::string& here = states[std::size_t(current_.state)].name;
    const bool ended = current_.time >= ClipLength(current_.state);
    for (const AnimatorTransition& t : transitions) {
        // An empty from matches every state except the transition's own target, which would
        // otherwise restart itself over and over.
        if (t.from.empty() ? t.to == here : t.from != here) continue;
        if (t.parameter.empty() && !t.atEnd) continue;  // no condition at all: never taken
        if (!t.parameter.empty() && GetBool(t.parameter) != t.value) continue;
        if (t.atEnd && !ended) continue;
        const int index = FindState(t.to, "make a transition to");
        if (index < 0) continue;
        StartFade(index, t.duration, 0.0f);
        return;
    }
}

// Slots that the clip does not move keep the default pose. If two tracks map to one slot, the
// later one wins.
void Animator::SamplePose(const Playback& playback, std::vector<PartPose>& out) const {
    out.assign(slots_.size(), PartPose{});
    const AnimationClip* clip = states[std::size_t(playback.state)].clip.get();
    if (!clip) return;
    const float t = clip->ClipTime(playback.time);
    const std::vector<int>& map = trackSlots_[std::size_t(playback.state)];
    for (std::size_t i = 0; i < clip->tracks.size(); ++i)
        if (map[i] >= 0) out[std::size_t(map[i])] = clip->tracks[i].Sample(t);
}

// The step covers from up to but not including to, so an event on the border of two frames fires
// in the second one only. Time standing still or running backwards fires nothing.
void Animator::FireEvents(const Playback& playback, float from, float to) {
    const AnimationClip* clip = states[std::size_t(playback.state)].clip.get();
    if (!clip || clip->events.empty() || to <= from) return;
    // Every event whose time the step crossed, in each cycle the step touched.
    std::vector<const AnimationEvent*> due;
    const float length = std::max(clip->length, 1e-4f);
    // A looping clip's time keeps growing past its length. With length 1, an event at 0.2 and a
    // step from 0.9 to 1.3, cycles 0 and 1 are tried at 0.2 and 1.2, and only 1.2 falls inside.
    const int firstCycle = clip->loop ? int(std::floor(from / length)) : 0;
    const int lastCycle = clip->loop ? int(std::floor(to / length)) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
        for (const AnimationEvent& e : clip->events) {
            const float at = e.time + float(cycle) * length;
            if (at >= from && at < to) due.push_back(&e);
        }
    // An operation may call Play, start a fade or destroy this animator. Then the remaining events
    // belong to a state that was left, and the pointers in due may no longer hold, so the loop
    // stops.
    const unsigned generation = generation_;
    const Ref<Animator> self(this);
    for (const AnimationEvent* e : due) {
        bool handled = false;
        for (const auto& c : object().components()) {
            if (c->destroying() || !c->type()) continue;
            if (const Operation* op = c->type()->FindOperation(e->operation)) {
                op->call(*c, e->argument);
                handled = true;
            }
            if (!self || generation != generation_) return;  // the call changed or ended the animation
        }
        if (!handled)
            Log::Error("Animation event: no component here has an operation '" + e->operation + "'.",
                       &object());
    }
}

void Animator::Evaluate(float dt) {
    if (!bound_) Bind();
    if (states.empty()) return;
    if (current_.state < 0) {
        current_ = {defaultState.empty() ? 0 : FindState(defaultState, "start in"), 0.0f};
        if (current_.state < 0) current_.state = 0;
    }
    // Not during a fade, so an authored transition never interrupts another; only direct calls do.
    // The check precedes the time step and so judges the end of the clip by the previous frame's
    // time.
    if (!fading_) CheckTransitions();

    const float step = dt * speed;
    const float currentFrom = current_.time;
    // The state's own speed scales its clip clock but not the fade clock: a step of 0.1 at state
    // speed 2 moves the clip by 0.2 and the fade by 0.1.
    current_.time += step * states[std::size_t(current_.state)].speed;
    float targetFrom = 0.0f;
    if (fading_) {
        targetFrom = target_.time;
        target_.time += step * states[std::size_t(target_.state)].speed;
        fadeElapsed_ += step;
    }

    if (fading_ && sourceFrozen_)
        pose_ = frozen_;
    else
        SamplePose(current_, pose_);
    if (fading_) {
        SamplePose(target_, scratch_);
        // After 0.1 of a 0.4 second fade the weight is 0.25, a quarter of the way to the target
        // pose.
        const float w = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
        for (std::size_t i = 0; i < pose_.size(); ++i) pose_[i] = BlendPoses(pose_[i], scratch_[i], w);
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        SceneObject* part = slots_[i].part.get();
        if (!part) continue;
        const PartPose& rest = slots_[i].rest;
        Transform& t = part->transform();
        // Poses are offsets from the rest placement, so each frame starts from rest and nothing
        // accumulates.
        t.SetLocalPosition(rest.position + pose_[i].position);
        t.SetLocalRotation(rest.rotation * pose_[i].rotation);
        t.SetLocalScale(rest.scale * pose_[i].scale);
    }

    // Events of the state that is taking over; then the fade may end.
    const Playback primary = fading_ ? target_ : current_;
    const float primaryFrom = fading_ ? targetFrom : currentFrom;
    // The target takes over with its clock as it stands, so its clip runs on without a jump.
    if (fading_ && fadeElapsed_ >= fadeDuration_) {
        current_ = target_;
        fading_ = false;
    }
    // Last, because an operation may change the playback or destroy the animator. primary is a
    // copy, so the reset above does not affect it.
    FireEvents(primary, primaryFrom, primary.time);
}

void Animator::ApplyLookAt() {
    const float weight = std::clamp(lookAtWeight_, 0.0f, 1.0f);
    // Cleared before the early returns, so a request that cannot be met does not linger into the
    // next frame.
    lookAtWeight_ = 0.0f;  // holds for one pass
    if (weight <= 0.0f) return;
    if (!bound_) Bind();
    SceneObject* head = headSlot_ >= 0 ? slots_[std::size_t(headSlot_)].part.get() : nullptr;
    if (!head) {
        if (!headMissingReported_)
            Log::Error("Animator: look-at asked for, but the rig has no part '" + headPart + "'.", &object());
        headMissingReported_ = true;
        return;
    }
    Transform& t = head->transform();
    const glm::quat animated = t.rotation();
    const glm::vec3 forward = animated * glm::vec3(0, 0, 1);
    const glm::vec3 toTarget = lookAtPosition_ - t.position();
    if (glm::length(toTarget) < 1e-5f) return;
    const glm::vec3 wanted = glm::normalize(toTarget);
    const glm::vec3 axis = glm::cross(forward, wanted);
    if (glm::length(axis) < 1e-6f) return;  // already facing it (or straight behind: no preferred side)
    // The cross and dot products together give the full angle from 0 to 180 degrees, also where
    // the target lies behind the head.
    const float angle = std::atan2(glm::length(axis), glm::dot(forward, wanted));
    // The limit comes before the weight: a target 100 degrees away with a limit of 70 and a weight
    // of 0.5 turns the head by 35 degrees.
    const float turn = weight * std::min(angle, glm::radians(lookAtMaxAngle));
    // The turn is multiplied on the left because its axis is in world space, like the two
    // directions it came from.
    t.SetRotation(glm::angleAxis(turn, glm::normalize(axis)) * animated);
}

}  // namespace ng
