#pragma once
// Registration of the component types the engine itself provides (colliders, bodies, renderers,
// sound sources, ...). Each subsystem has one such function; main, the tests and the content
// validator call all of them.
namespace ng {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace ng
