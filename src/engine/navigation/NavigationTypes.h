#pragma once
// Registers the navigation components and their authored fields.
namespace ng {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace ng
