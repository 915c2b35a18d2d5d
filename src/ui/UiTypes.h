#pragma once
namespace ng {

class TypeRegistry;

// The screens.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace ng
