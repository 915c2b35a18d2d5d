#pragma once
namespace ng {

class TypeRegistry;

// The developer console.
void RegisterConsoleTypes(TypeRegistry& registry);

}  // namespace ng
