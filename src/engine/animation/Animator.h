#pragma once
// Plays clips on a rig of parts: the scene objects below the animator's object, found by name.
// The animator has named states, each playing one clip; bool parameters drive the authored
// transitions between them, and code plays or cross-fades states directly.
//
// Each frame the animation module evaluates every active animator (in scaled time), then the
// components' look-at pass runs, in which components may call SetLookAtPosition and
// SetLookAtWeight; the module then turns the head part toward that point. The weight holds for
// one pass only, so a component that stops setting it lets the head go back to its animation.
//
// Clip events fire for the state playing, or, during a cross-fade, for the state faded into.
// One layer only (index 0; -1 means the default layer too).
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/content/ContentRead.h"
#include "engine/core/Component.h"

namespace ng {

class AnimationModule;

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: the rig rests
    float speed = 1.0f;
    static void Describe(RecordFields<AnimatorState>& f) {
        f("name", &AnimatorState::name)("clip", &AnimatorState::clip)("speed", &AnimatorState::speed);
    }
};

struct AnimatorParameter {
    std::string name;
    bool value = false;  // at start
    static void Describe(RecordFields<AnimatorParameter>& f) {
        f("name", &AnimatorParameter::name)("value", &AnimatorParameter::value);
    }
};

// Taken when the animator is in `from` (empty: any other state) and every condition holds: the
// bool `parameter` equals `value` (no parameter: no such condition), and with `atEnd` the
// state's clip has played to its end at least once.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    bool value = true;
    bool atEnd = false;
    float duration = 0.25f;  // seconds of cross-fade
    static void Describe(RecordFields<AnimatorTransition>& f) {
        f("from", &AnimatorTransition::from)("to", &AnimatorTransition::to)(
            "parameter", &AnimatorTransition::parameter)("value", &AnimatorTransition::value)(
            "atEnd", &AnimatorTransition::atEnd)("duration", &AnimatorTransition::duration);
    }
};

class Animator : public Component {
  public:
    ~Animator() override;

    // Authored.
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorParameter> parameters;
    std::string headPart = "Head";
    float lookAtMaxAngle = 70.0f;  // the head turns at most this far from its animated pose
    float speed = 1.0f;

    // Starts the state at once at the normalised time (0 start, 1 end of its clip).
    void Play(const std::string& state) { Play(state, -1, 0.0f); }
    void Play(const std::string& state, int layer, float normalizedTime = 0.0f);
    // Blends into the state over a share of the current state's clip length.
    void CrossFade(const std::string& state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(const std::string& state, float seconds);

    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);

    void SetLookAtPosition(const glm::vec3& worldPoint) { lookAtPosition_ = worldPoint; }
    void SetLookAtWeight(float weight) { lookAtWeight_ = weight; }

    // The state playing (the one faded into, during a cross-fade); empty before the first frame.
    const std::string& currentState() const;
    // Playback time of that state over its clip length; above 1 once a clip has played through.
    float normalizedTime() const;
    bool isInTransition() const { return fading_; }

    // The animation module's steps.
    void Evaluate(float dt);
    void ApplyLookAt();

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    struct Playback {
        int state = -1;
        float time = 0.0f;
    };
    struct Slot {
        Ref<SceneObject> part;
        PartPose rest;  // the part's local placement when bound
    };

    int FindState(const std::string& name, const char* action) const;
    bool CheckLayer(int layer) const;
    void StartFade(int state, float seconds, float startTime);
    void Bind();
    int SlotFor(const std::string& part, bool optional, const std::string& stateName);
    void CheckTransitions();
    void SamplePose(const Playback& playback, std::vector<PartPose>& out) const;
    void FireEvents(const Playback& playback, float from, float to);
    std::vector<std::pair<std::string, bool>>& Values() const;
    float ClipLength(int state) const;

    AnimationModule* module_ = nullptr;
    bool bound_ = false;
    std::vector<Slot> slots_;
    std::vector<std::vector<int>> trackSlots_;  // per state, per track of its clip
    int headSlot_ = -1;
    bool headMissingReported_ = false;

    Playback current_;
    Playback target_;  // the state faded into
    bool fading_ = false;
    bool sourceFrozen_ = false;  // an interrupted fade blends out of the pose it had reached
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    unsigned generation_ = 0;  // bumped by every Play and fade, so events notice a change
    std::vector<PartPose> pose_, scratch_, frozen_;

    mutable std::vector<std::pair<std::string, bool>> values_;
    mutable bool valuesReady_ = false;

    glm::vec3 lookAtPosition_{0.0f};
    float lookAtWeight_ = 0.0f;
};

}  // namespace ng
