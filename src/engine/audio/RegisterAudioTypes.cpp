/*
 * Registers the two audio components by name, pairing each string with a member of the source; the
 * playback state the device keeps in a source is left out.
 */
#include "engine/audio/RegisterAudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"

namespace ng {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("output", &AudioSource::output)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloff", &AudioSource::rolloff)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
    // The listener has nothing to set or call: being active is all it needs to attach itself to
    // the device.
    registry.Add<AudioListener>("AudioListener");
}

}  // namespace ng
