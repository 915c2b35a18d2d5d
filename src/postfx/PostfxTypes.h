#pragma once
namespace ng {

class TypeRegistry;

// The retro look: the dithering, fog and pixelation settings records, their controllers and the
// renderer features that draw them.
void RegisterPostfxTypes(TypeRegistry& registry);

}  // namespace ng
