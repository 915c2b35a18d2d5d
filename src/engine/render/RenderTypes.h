#pragma once
// Registration of the rendering components (cameras, lights, mesh renderers, render settings,
// settings volumes), called from RegisterEngineTypes.
namespace ng {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace ng
