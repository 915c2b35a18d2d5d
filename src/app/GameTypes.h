#pragma once
// Every component type of the engine and the game, registered in one place: main, the tests'
// simulation harness and the content validator all call this.
namespace ng {

class TypeRegistry;

void RegisterAllTypes(TypeRegistry& registry);

}  // namespace ng
