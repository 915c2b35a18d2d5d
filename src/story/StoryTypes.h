#pragma once
namespace ng {

class TypeRegistry;

// The story: reactions, trigger boxes, the dialog box and the story props.
void RegisterStoryTypes(TypeRegistry& registry);

}  // namespace ng
