#pragma once
// A light: directional (along the object's +z), point, or spot (a cone along +z). Ambient light
// is the render settings' (RenderSettings.h). Switching the component off turns the light off.
// In scene files the kind is authored as "lightType". One light at a time casts shadows: the first enabled
// spot light with `shadows` set.
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace ng {

enum class LightType { Directional, Point, Spot };
template <>
struct EnumNames<LightType> {
    static constexpr std::array names{"Directional", "Point", "Spot"};
};

class Light : public Component {
  public:
    ~Light() override;

    LightType type = LightType::Point;
    Color color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;           // point and spot: the light fades to nothing here
    float spotAngle = 60.0f;       // spot: full cone angle, degrees
    float innerSpotAngle = 40.0f;  // spot: full brightness inside this cone
    bool shadows = false;

    static const std::vector<Light*>& activeLights();

    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace ng
