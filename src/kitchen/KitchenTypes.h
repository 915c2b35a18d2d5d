#pragma once
namespace ng {

class TypeRegistry;

// The kitchen: items, the grill, the stations, the knife and packages, the coffee machine.
void RegisterKitchenTypes(TypeRegistry& registry);

}  // namespace ng
