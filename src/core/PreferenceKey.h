#pragma once
// The only values the game persists in the preference store.
namespace ng::PreferenceKey {

inline constexpr char currentDay[] = "currentDay";              // int, the day index to play next
inline constexpr char volumePref[] = "volumePref";              // float, slider value, 1 when absent
inline constexpr char sensitivityValue[] = "sensitivityValue";  // float, look speed, 1.4 when absent

}  // namespace ng::PreferenceKey
