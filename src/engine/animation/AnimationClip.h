#pragma once
// Key-pose animation of a rig of parts. A clip holds, per part, keys of position, rotation and
// scale at times; values between keys are interpolated linearly (rotations spherically). Keys are
// relative to the part's rest pose, the placement it had when its animator bound it: position
// keys are offsets, rotation keys turn after the rest rotation, scale keys multiply the rest
// scale. So one clip fits rigs of different proportions, and a part no clip touches stays at rest.
//
// The built-in clips (idle breathing, walk cycle, give gesture) are made of the same keys and
// move the conventional parts "Body", "Head", "ArmL", "ArmR", "LegL" and "LegR"; a rig without
// some of them still plays the rest.
//
// Authored clips (content/animations/*.json or inline in an animator state):
//   { "length": 1.2, "loop": false,
//     "tracks": { "ArmR": [ {"time": 0, "rotation": [0, 0, 0]}, {"time": 0.4, "rotation": [-75, 0, 0]} ] },
//     "events": [ {"time": 0.6, "operation": "ReturnToNormal"} ] }
//   { "procedural": "walk", "length": 1.0, "amplitude": 1.0 }
// Rotations are Euler degrees. Events call a registered operation, with an optional bool,
// number or text argument, on the components of the animator's object.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/ContentRead.h"
#include "engine/core/Operation.h"

namespace ng {

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value;
};

// A part's placement relative to its rest pose.
struct PartPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};
PartPose BlendPoses(const PartPose& from, const PartPose& to, float weight);

struct AnimationTrack {
    // A name found anywhere below the animator's object, or a path "Body/ArmR" from it; empty
    // for the animator's own object.
    std::string part;
    std::vector<Keyframe<glm::vec3>> position;
    std::vector<Keyframe<glm::quat>> rotation;
    std::vector<Keyframe<glm::vec3>> scale;

    PartPose Sample(float clipTime) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
    Argument argument;
};

class AnimationClip {
  public:
    float length = 1.0f;
    bool loop = true;
    bool partsOptional = false;  // a rig may lack some parts (the built-in clips)
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    // Playback time (seconds since the state began) to time within the clip.
    float ClipTime(float playbackTime) const;

    static AnimationClip Idle(float length = 3.0f, float amplitude = 1.0f);
    static AnimationClip Walk(float length = 1.0f, float amplitude = 1.0f);
    static AnimationClip Give(float length = 1.2f, float amplitude = 1.0f);

    static std::shared_ptr<AnimationClip> FromContent(const std::string& path, std::string& error);
};

// Authored as a content path or as an inline clip.
void ReadValue(const ContentValue& v, std::shared_ptr<const AnimationClip>& out, LoadContext& ctx);

}  // namespace ng
