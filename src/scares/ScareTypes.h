#pragma once
namespace ng {

class TypeRegistry;

// The sky, the apparitions and the lamps that set the mood.
void RegisterScareTypes(TypeRegistry& registry);

}  // namespace ng
