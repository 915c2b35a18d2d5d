#pragma once
namespace ng {

class TypeRegistry;

// The sound controller, sound objects and distance-driven ambient sources.
void RegisterAudioControlTypes(TypeRegistry& registry);

}  // namespace ng
