#pragma once
// Registration of the interface's component types (canvas, rectangles, widgets, touch controls)
// with their authored fields and the operations listener lists may call.
namespace ng {

class TypeRegistry;

void RegisterInterfaceTypes(TypeRegistry& registry);

}  // namespace ng
