#pragma once
namespace ng {

class TypeRegistry;

// The publisher's shared components: localized labels, the return-home button, editor markers.
void RegisterPublisherTypes(TypeRegistry& registry);

}  // namespace ng
