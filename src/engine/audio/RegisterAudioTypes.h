#pragma once
namespace ng {

class TypeRegistry;

// Sound sources and the listener.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace ng
