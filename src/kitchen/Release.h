#pragma once
// Lets an item carried inside a package loose into the kitchen: it joins the loose items, its
// collider and gravity come on and a burst from `centre` throws it upward.
#include <glm/glm.hpp>

namespace ng {

class GrabObject;

void ReleaseFromPackage(GrabObject& item, const glm::vec3& centre, float explosionForce);

}  // namespace ng
