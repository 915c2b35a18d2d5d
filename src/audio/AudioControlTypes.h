#pragma once
namespace ng {

class TypeRegistry;

// The audio controller, sound objects and distance-driven ambient sources.
void RegisterAudioControlTypes(TypeRegistry& registry);

}  // namespace ng
