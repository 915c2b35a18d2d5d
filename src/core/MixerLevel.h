#pragma once
// Named levels of the audio mixer, in decibels.
namespace ng::MixerLevel {

inline constexpr char master[] = "master";
inline constexpr char sound[] = "sound";
inline constexpr char uiSounds[] = "uiSounds";

}  // namespace ng::MixerLevel
