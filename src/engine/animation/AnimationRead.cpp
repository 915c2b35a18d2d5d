// Reading authored animation and particle values: clips (files and inline) and value ranges.
#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/content/Resources.h"

namespace ng {

// Declared ahead because ReadClip reads a whole list of events, while the reader for a single
// event is defined further down.
void ReadValue(const ContentValue& v, AnimationEvent& out, LoadContext& ctx);

namespace {

// Adds one key object to the track. Each channel keeps its own list, so a key with only a position
// adds nothing to the rotation and scale lists. The time also goes back to the caller, which
// checks the order of the keys.
void ReadKey(const ContentValue& v, AnimationTrack& track, float& time, LoadContext& ctx) {
    if (!v.isObject()) {
        ReportNotAnObject(v, ctx);
        return;
    }
    // Looked up before the loop, since members may come in any order and every channel entry is
    // stored with this time.
    const ContentValue* at = v.Find("time");
    if (!at) {
        ctx.Error(v, "a key needs a \"time\"");
        return;
    }
    ReadValue(*at, time, ctx);
    bool any = false;
    for (const ContentMember& m : v.members) {
        FieldScope field(ctx, m.key);
        if (m.key == "time") continue;
        any = true;
        if (m.key == "position") {
            // The entry goes in with a neutral value first and is then read in place, at the back
            // of the list.
            track.position.push_back({time, glm::vec3(0.0f)});
            ReadValue(m.value, track.position.back().value, ctx);
        } else if (m.key == "rotation") {
            track.rotation.push_back({time, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
            ReadValue(m.value, track.rotation.back().value, ctx);
        } else if (m.key == "scale") {
            track.scale.push_back({time, glm::vec3(1.0f)});
            ReadValue(m.value, track.scale.back().value, ctx);
        } else {
            any = false;
            ctx.Error(m.value, "unknown field");
        }
    }
    if (!any) ctx.Error(v, "a key needs a position, rotation or scale");
}

// Makes one track per member, with the member's name as the part it moves. Errors do not stop the
// loop, so one load can report several bad keys. lastTime is only ever raised, and ends as the
// latest key time over all tracks.
void ReadTracks(const ContentValue& v, AnimationClip& clip, float& lastTime, LoadContext& ctx) {
    if (!v.isObject()) {
        ctx.Error(v, "expected an object of part names to key lists");
        return;
    }
    for (const ContentMember& part : v.members) {
        FieldScope field(ctx, part.key);
        if (!part.value.isArray()) {
            ctx.Error(part.value, "expected a list of keys");
            continue;
        }
        AnimationTrack track{part.key};
        float previous = 0.0f;
        for (std::size_t i = 0; i < part.value.items.size(); ++i) {
            FieldScope item(ctx, ItemName(i));
            float time = 0.0f;
            ReadKey(part.value.items[i], track, time, ctx);
            if (time < previous) ctx.Error(part.value.items[i], "keys must be in time order");
            if (time < 0.0f) ctx.Error(part.value.items[i], "a key's time cannot be negative");
            // Keeps the highest time so far, not the last one. With times 0, 0.5, 0.3, 0.4 both
            // 0.3 and 0.4 are reported, because previous stays at 0.5. Equal times are accepted.
            previous = std::max(previous, time);
        }
        lastTime = std::max(lastTime, previous);
        clip.tracks.push_back(std::move(track));
    }
}

// Fills one event from its object. A missing time leaves the event's own default, but an empty
// operation is an error, since Animator finds the function to call by that name.
void ReadEvent(const ContentValue& v, AnimationEvent& event, LoadContext& ctx) {
    if (!v.isObject()) {
        ReportNotAnObject(v, ctx);
        return;
    }
    for (const ContentMember& m : v.members) {
        FieldScope field(ctx, m.key);
        if (m.key == "time") {
            ReadValue(m.value, event.time, ctx);
        } else if (m.key == "operation") {
            ReadValue(m.value, event.operation, ctx);
        } else if (m.key == "argument") {
            const ContentValue& a = m.value;
            if (a.isBool())
                event.argument = a.boolean;
            else if (a.isNumber() && a.integral)
                event.argument = int(a.number);
            else if (a.isNumber())
                event.argument = float(a.number);
            else if (a.isString())
                event.argument = a.string;
            else
                ctx.Error(a, "an event's argument is a bool, a number or a text");
        } else {
            ctx.Error(m.value, "unknown field");
        }
    }
    if (event.operation.empty()) ctx.Error(v, "an event needs an \"operation\"");
}

// Builds a clip of one of two kinds: keyed, from tracks, or built-in, from the name under
// procedural. Returns null only when the value is not an object; other mistakes are reported
// through ctx and a clip still comes back.
std::shared_ptr<AnimationClip> ReadClip(const ContentValue& v, LoadContext& ctx) {
    if (!v.isObject()) {
        ReportNotAnObject(v, ctx);
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    // Both are fetched ahead of the loop: procedural decides which other members are allowed,
    // wherever it stands in the object, and length is needed only once the tracks have been read.
    const ContentValue* procedural = v.Find("procedural");
    const ContentValue* length = v.Find("length");
    float amplitude = 1.0f, lastTime = 0.0f;
    for (const ContentMember& m : v.members) {
        FieldScope field(ctx, m.key);
        if (m.key == "procedural" || m.key == "length") continue;
        if (m.key == "amplitude" && procedural) {
            ReadValue(m.value, amplitude, ctx);
        } else if (m.key == "loop" && !procedural) {
            ReadValue(m.value, clip->loop, ctx);
        } else if (m.key == "tracks" && !procedural) {
            ReadTracks(m.value, *clip, lastTime, ctx);
        } else if (m.key == "events") {
            ReadValue(m.value, clip->events, ctx);
        } else {
            // Also reached by loop and tracks in a built-in clip, and by amplitude in a keyed one.
            ctx.Error(m.value, procedural ? "not a setting of a built-in clip" : "unknown field");
        }
    }
    float clipLength = 0.0f;
    if (length) {
        FieldScope field(ctx, "length");
        ReadValue(*length, clipLength, ctx);
        if (clipLength <= 0.0f) ctx.Error(*length, "a clip's length must be above 0");
    }
    if (procedural) {
        FieldScope field(ctx, "procedural");
        std::string kind;
        ReadValue(*procedural, kind, ctx);
        // The assignments below replace the whole clip, events included, so the authored events
        // are set aside here and put back afterwards.
        std::vector<AnimationEvent> events = std::move(clip->events);
        if (kind == "idle")
            *clip = AnimationClip::Idle(length ? clipLength : 3.0f, amplitude);
        else if (kind == "walk")
            *clip = AnimationClip::Walk(length ? clipLength : 1.0f, amplitude);
        else if (kind == "give")
            *clip = AnimationClip::Give(length ? clipLength : 1.2f, amplitude);
        else
            ctx.Error(*procedural, "unknown built-in clip \"" + kind + "\" (idle, walk or give)");
        clip->events = std::move(events);
    } else {
        // Without an authored length the clip ends at its last key: tracks ending at 0.8 and 1.2
        // give 1.2. The small minimum keeps a clip without keys, or with keys only at 0, from
        // having length 0.
        clip->length = length ? clipLength : std::max(lastTime, 1e-3f);
        if (length && lastTime > clipLength) ctx.Error(*length, "a key lies beyond the clip's length");
    }
    // Has to wait until the length is settled, as it may come from the keys or from a built-in
    // clip. Events exactly at 0 or at the length are accepted.
    for (const AnimationEvent& e : clip->events)
        if (e.time < 0.0f || e.time > clip->length) {
            FieldScope field(ctx, "events");
            ctx.Error(v, "event '" + e.operation + "' lies outside the clip");
        }
    return clip;
}

}  // namespace

void ReadValue(const ContentValue& v, AnimationEvent& out, LoadContext& ctx) {
    ReadEvent(v, out, ctx);
}

// Accepts a single number or a [min, max] pair. A pair is read into a local range first, so a
// reversed one such as [3, 1] leaves out as it was.
void ReadValue(const ContentValue& v, FloatRange& out, LoadContext& ctx) {
    if (v.isNumber()) {
        float value = 0.0f;
        ReadValue(v, value, ctx);
        out = FloatRange(value);
        return;
    }
    if (v.isArray() && v.items.size() == 2) {
        FloatRange range;
        ReadValue(v.items[0], range.min, ctx);
        ReadValue(v.items[1], range.max, ctx);
        if (range.min > range.max) {
            ctx.Error(v, "a range is written [min, max], with min not above max");
            return;
        }
        out = range;
        return;
    }
    ctx.Error(v, "expected a number or [min, max], found " + std::string(v.KindName()));
}

// The callback hands the clip out through the captured pointer. If the document fails to read, the
// clip is dropped even if ReadClip had built one, and error tells the caller why.
std::shared_ptr<AnimationClip> AnimationClip::FromContent(const std::string& path, std::string& error) {
    std::shared_ptr<AnimationClip> clip;
    const bool read = Resources::ReadDocument(
        path, error, [&clip](const ContentValue& v, LoadContext& ctx) { clip = ReadClip(v, ctx); });
    return read ? clip : nullptr;
}

// An object is an inline clip, built anew for this one use. A string names a clip file and goes
// through the asset loader, as does null.
void ReadValue(const ContentValue& v, std::shared_ptr<const AnimationClip>& out, LoadContext& ctx) {
    if (v.isObject()) {
        out = ReadClip(v, ctx);
        return;
    }
    if (!v.isString() && !v.isNull()) {
        ctx.Error(v, "expected a clip path or an inline clip, found " + std::string(v.KindName()));
        return;
    }
    // The loader deals in untyped pointers. The cast back is valid because the function given here
    // produces an AnimationClip, the type named by the typeid.
    out = std::static_pointer_cast<const AnimationClip>(LoadAssetErased(
        v, typeid(AnimationClip),
        [](const std::string& path, std::string& error) -> std::shared_ptr<const void> {
            return AnimationClip::FromContent(path, error);
        },
        ctx));
}

}  // namespace ng
