#pragma once
namespace ng {

class TypeRegistry;

// Interactables, trigger objects, grab objects, the player and cabinet doors.
void RegisterPlayerTypes(TypeRegistry& registry);

}  // namespace ng
