/*
 * Keeps one program-wide list of non-owning light pointers: activation adds a light at most once,
 * and both deactivation and destruction remove it, so no pointer dangles.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace ng {
namespace {

std::vector<Light*>& Lights() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

Light::~Light() {
    std::erase(Lights(), this);
}

void Light::OnActivate() {
    if (std::find(Lights().begin(), Lights().end(), this) == Lights().end()) Lights().push_back(this);
}

void Light::OnDeactivate() {
    std::erase(Lights(), this);
}

const std::vector<Light*>& Light::activeLights() {
    return Lights();
}

}  // namespace ng
