#pragma once
namespace ng {

class TypeRegistry;

// The shift: the game manager.
void RegisterShiftTypes(TypeRegistry& registry);

}  // namespace ng
