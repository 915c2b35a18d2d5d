#pragma once
// Scene-object layers of the interaction system. The interaction ray's mask and the outline pass
// depend on these numbers.
namespace ng::Layer {

inline constexpr int Default = 0;       // out of reach of the interaction ray
inline constexpr int Interactable = 6;  // at rest; the interaction ray finds it
inline constexpr int Held = 7;          // in the player's hand
inline constexpr int Highlight = 8;     // under the crosshair; drawn with an outline

}  // namespace ng::Layer
