/*
 * Samples keyed tracks into part poses and builds the idle, walk and give clips out of the same
 * keys that authored clips use. Playback time first goes through ClipTime, which wraps or clamps
 * it; Sample then turns the result into a pose relative to rest, and BlendPoses mixes two such
 * poses. The cyclic clips are baked once from sine curves into evenly spaced keys, so playing them
 * needs no procedural code.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace ng {
namespace {

// Eight steps put keys 45 degrees apart, or 90 for motions running twice per cycle, which still
// catches their peaks. With four, sin(2 * angle) would be zero at every key and the walk's head
// nod would vanish.
constexpr int kSamplesPerCycle = 8;

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return glm::mix(a, b, t);
}
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
}

// Keys must be in ascending time order for the binary search. Times outside the keyed range hold
// the nearest end key, and a channel without keys gives `rest`.
template <class T>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time, const T& rest) {
    if (keys.empty()) return rest;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly inside the range, so `next` is neither the first
    // key nor the end and `prev` exists. With keys at 0, 0.42, 0.78 and 1.2, time 0.6 falls
    // halfway between the second and third.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    return Lerp(prev->value, next->value, span > 0.0f ? (time - prev->time) / span : 1.0f);
}

glm::quat Euler(float x, float y, float z) {
    return QuatFromEuler({x, y, z});
}

// The reference points into clip.tracks, so adding another track may invalidate it.
AnimationTrack& TrackFor(AnimationClip& clip, const char* part) {
    for (AnimationTrack& t : clip.tracks)
        if (t.part == part) return t;
    clip.tracks.push_back({part});
    return clip.tracks.back();
}

// Samples a periodic function of the cycle phase (0..1) into keys over the clip.
template <class F>
void SampleCycle(AnimationClip& clip, const char* part, F value) {
    AnimationTrack& track = TrackFor(clip, part);
    // Inclusive bound: the ninth key lands on the clip's length and repeats the first pose, which
    // closes the loop without a jump.
    for (int i = 0; i <= kSamplesPerCycle; ++i) {
        const float phase = float(i) / float(kSamplesPerCycle);
        value(track, clip.length * phase, phase * 2.0f * std::numbers::pi_v<float>);
    }
}

// `cycles` must be whole, or the last key would differ from the first.
void SwingX(AnimationClip& clip, const char* part, float degrees, float cycles = 1.0f) {
    SampleCycle(clip, part, [&](AnimationTrack& t, float time, float angle) {
        t.rotation.push_back({time, Euler(degrees * std::sin(angle * cycles), 0, 0)});
    });
}

}  // namespace

PartPose BlendPoses(const PartPose& from, const PartPose& to, float weight) {
    return {glm::mix(from.position, to.position, weight), glm::slerp(from.rotation, to.rotation, weight),
            glm::mix(from.scale, to.scale, weight)};
}

PartPose AnimationTrack::Sample(float clipTime) const {
    const PartPose rest;
    return {SampleKeys(position, clipTime, rest.position), SampleKeys(rotation, clipTime, rest.rotation),
            SampleKeys(scale, clipTime, rest.scale)};
}

float AnimationClip::ClipTime(float playbackTime) const {
    // Also keeps fmod from dividing by zero.
    if (length <= 0.0f) return 0.0f;
    if (!loop) return std::clamp(playbackTime, 0.0f, length);
    const float t = std::fmod(playbackTime, length);
    // fmod keeps the sign of its input: for length 1, -0.25 becomes 0.75.
    return t < 0.0f ? t + length : t;
}

AnimationClip AnimationClip::Idle(float length, float amplitude) {
    AnimationClip clip;
    clip.length = length;
    clip.partsOptional = true;
    // Breathing: the body swells a little, the head and arms sway with it.
    SampleCycle(clip, "Body", [&](AnimationTrack& t, float time, float angle) {
        const float breath = std::sin(angle);
        t.scale.push_back(
            {time, glm::vec3(1.0f + 0.01f * amplitude * breath, 1.0f + 0.02f * amplitude * breath,
                             1.0f + 0.01f * amplitude * breath)});
    });
    SampleCycle(clip, "Head", [&](AnimationTrack& t, float time, float angle) {
        t.rotation.push_back(
            {time, Euler(2.0f * amplitude * std::sin(angle + 0.6f), 0, 1.5f * amplitude * std::sin(angle))});
    });
    for (const char* arm : {"ArmL", "ArmR"}) {
        // Index 3 is the side letter of the part name; the sign mirrors the arms' roll.
        const float side = arm[3] == 'L' ? -1.0f : 1.0f;
        SampleCycle(clip, arm, [&](AnimationTrack& t, float time, float angle) {
            t.rotation.push_back({time, Euler(0, 0, side * 2.0f * amplitude * std::sin(angle))});
        });
    }
    return clip;
}

AnimationClip AnimationClip::Walk(float length, float amplitude) {
    AnimationClip clip;
    clip.length = length;
    clip.partsOptional = true;
    // Legs swing in opposition, each arm against its leg; the body bobs at every step.
    SwingX(clip, "LegL", 25.0f * amplitude);
    SwingX(clip, "LegR", -25.0f * amplitude);
    SwingX(clip, "ArmL", -20.0f * amplitude);
    SwingX(clip, "ArmR", 20.0f * amplitude);
    SwingX(clip, "Head", 2.0f * amplitude, 2.0f);
    SampleCycle(clip, "Body", [&](AnimationTrack& t, float time, float angle) {
        // The offset runs from 0 to 0.02 * amplitude, peaking twice per cycle, when the legs are
        // farthest apart.
        t.position.push_back({time, glm::vec3(0, 0.01f * amplitude * (1.0f - std::cos(2.0f * angle)), 0)});
    });
    return clip;
}

AnimationClip AnimationClip::Give(float length, float amplitude) {
    AnimationClip clip;
    clip.length = length;
    clip.loop = false;
    clip.partsOptional = true;
    // Reach forward with the right arm, lean in and look at the hand, hold, and come back.
    const float reach = 0.35f * length, hold = 0.65f * length;
    auto pose = [&](const char* part, float x) {
        // Equal values at `reach` and `hold` keep the pose still between them.
        TrackFor(clip, part).rotation = {{0.0f, Euler(0, 0, 0)},
                                         {reach, Euler(x, 0, 0)},
                                         {hold, Euler(x, 0, 0)},
                                         {length, Euler(0, 0, 0)}};
    };
    pose("ArmR", -75.0f * amplitude);
    pose("Body", 6.0f * amplitude);
    pose("Head", 8.0f * amplitude);
    return clip;
}

}  // namespace ng
