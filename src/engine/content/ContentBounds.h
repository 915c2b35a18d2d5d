#pragma once
// Limits on authored numbers. Every count, size, duration, repeat and nesting the content can
// give has a bound here (generous for real content), so a typing slip or a hostile file is an
// error with its file, line and field instead of an exhausted machine. The game and the
// validator read through the same fields, so both refuse the same files.
//
// A field takes its bound where it is registered:
//     registry.Add<ParticleSystem>("ParticleSystem").Field("maxParticles", &ParticleSystem::maxParticles,
//                                                         bounds::kParticleCount);
//     f("duration", &SoundLayer::duration, bounds::kSoundSeconds);   // in a record's Describe
// Numbers are checked against [min, max]; vectors component by component; lists by their length.
// docs/architecture/content.md has the table of every bound.
// ReadBounded (ContentRead.h) is the one reader that applies them.
#include <cstddef>
#include <string_view>

namespace ng {

struct Bound {
    double min;
    double max;
    std::string_view unit;  // what is measured or counted, for messages ("seconds", "particles")
};

namespace bounds {
// Files and their structure.
inline constexpr std::size_t kContentFileBytes = 4 * 1024 * 1024;
inline constexpr int kNestingDepth = 64;                   // JSON objects and lists inside each other
inline constexpr int kObjectsPerFile = 20000;              // objects a file builds, template copies included
inline constexpr int kTemplateNesting = 16;                // copies of templates inside copies
inline constexpr Bound kSceneCount{0.0, 256.0, "scenes"};  // in the scene list
// Placement of scene objects.
inline constexpr Bound kPosition{-100000.0, 100000.0, "metres"};
inline constexpr Bound kScale{-10000.0, 10000.0, "times"};
inline constexpr Bound kRotation{-36000.0, 36000.0, "degrees"};
// Physics.
inline constexpr Bound kColliderSize{0.0, 10000.0, "metres"};
inline constexpr Bound kMass{0.0, 1000000.0, "kilograms"};
inline constexpr Bound kDrag{0.0, 1000.0, "per second"};
// Cameras.
inline constexpr Bound kFieldOfView{1.0, 179.0, "degrees"};
inline constexpr Bound kClipDistance{0.0001, 1000000.0, "metres"};
inline constexpr Bound kRenderScale{0.1, 4.0, "times"};
// Particles.
inline constexpr Bound kParticleCount{0.0, 10000.0, "particles"};
inline constexpr Bound kParticleBursts{0.0, 64.0, "bursts"};
inline constexpr Bound kParticleRate{0.0, 10000.0, "particles per second"};
inline constexpr Bound kParticleSeconds{0.0, 3600.0, "seconds"};
// Sounds.
inline constexpr Bound kSoundSeconds{0.0, 120.0, "seconds"};
inline constexpr Bound kSoundFrequency{0.0, 48000.0, "hertz"};
inline constexpr Bound kSoundRepeat{1.0, 1000.0, "repeats"};
inline constexpr Bound kSoundLayers{0.0, 64.0, "layers"};
inline constexpr Bound kSoundFilters{0.0, 8.0, "filters"};
inline constexpr Bound kSoundGain{-120.0, 60.0, "decibels"};
inline constexpr Bound kSoundRate{0.0, 1000.0, "per second"};
inline constexpr Bound kSoundDensity{0.0, 48000.0, "impulses per second"};
inline constexpr Bound kSoundSemitones{-48.0, 48.0, "semitones"};
inline constexpr int kSoundNesting = 8;                // layers inside layers
inline constexpr double kSoundRenderSeconds = 1200.0;  // every layer's length times its repeats
// Mixer.
inline constexpr Bound kMixerVolume{-80.0, 20.0, "decibels"};
inline constexpr Bound kMixerGroups{1.0, 64.0, "groups"};
// Textures.
inline constexpr Bound kTextureSize{1.0, 1024.0, "pixels"};
inline constexpr Bound kTextureColors{0.0, 2.0, "colours"};
// Meshes.
inline constexpr Bound kMeshParts{1.0, 512.0, "parts"};
inline constexpr Bound kOutlinePoints{0.0, 256.0, "points"};
inline constexpr Bound kMeshSize{0.0, 10000.0, "metres"};
inline constexpr std::size_t kMeshVertices = 262144;
// The retro look: its settings records and their controllers.
inline constexpr Bound kDitherPattern{0.0, 3.0, "(matrices of 2, 4, 8 and 16 cells a side)"};
inline constexpr Bound kDitherSteps{1.0, 65536.0, "steps"};
inline constexpr Bound kDitherScale{1.0, 256.0, "pixels"};
inline constexpr Bound kPixelBlocks{1.0, 16384.0, "blocks"};
inline constexpr Bound kColorLevels{2.0, 65536.0, "levels"};
inline constexpr Bound kEffectShare{0.0, 1.0, "of full"};  // a mix, a stir, a colour channel
inline constexpr Bound kFogDensity{0.0, 10.0, "per fog distance"};
inline constexpr Bound kFogDistance{0.0, 100.0, "metres"};  // distance, near, far, height scale
inline constexpr Bound kFogReach{0.0, 1000.0, "metres"};    // the sky's distance
inline constexpr Bound kNoiseCell{0.0, 1000.0, "hundredths of a metre"};
// Story and shift.
inline constexpr Bound kStoryDelay{0.0, 3600.0, "seconds"};  // before a reaction is answered
inline constexpr Bound kReactionEntries{0.0, 256.0, "entries"};
inline constexpr Bound kDialogs{0.0, 1024.0, "dialogs"};
inline constexpr Bound kDialogIndex{0.0, 1023.0, "dialog index"};
inline constexpr Bound kDialogLines{1.0, 64.0, "lines"};
inline constexpr Bound kLetterSeconds{0.0, 1.0, "seconds"};
inline constexpr Bound kSpeakers{0.0, 64.0, "speakers"};
inline constexpr Bound kSpeakerIndex{-1.0, 63.0, "speaker"};  // -1: the customer at the window
inline constexpr Bound kDays{0.0, 16.0, "days"};
inline constexpr Bound kCustomersPerDay{0.0, 64.0, "customers"};
inline constexpr Bound kOrderItems{0.0, 16.0, "items"};
inline constexpr Bound kWalkCycle{0.1, 10.0, "metres"};
}  // namespace bounds

}  // namespace ng
