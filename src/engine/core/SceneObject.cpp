/*
 * Attaches components to their object and passes changes of its active switch on to the scene.
 * SetActive alters only the object's own flag, and Scene::PropagateActive works out the effect on
 * the subtree.
 */
#include "engine/core/SceneObject.h"

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace ng {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    life_->alive = false;
}

void SceneObject::SetLayer(int layer) {
    // Keeps the low five bits, so the layer stays within 0..31: 33 becomes 1.
    layer_ = layer & 31;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // A root counts as having an active parent.
    scene_.PropagateActive(*this, parent ? parent->object().activeInHierarchy() : true);
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    c->objectActive_ = activeInHierarchy_;
    c->type_ = scene_.engine().registry().Find(*c);
    components_.push_back(std::move(component));
    scene_.MarkStructureChanged();
    // Otherwise the hooks wait for Activate after a build, or for PropagateActive when the object
    // comes alive.
    if (!scene_.building() && activeInHierarchy_ && !destroying_) scene_.CreateAndActivate(*c);
    return c;
}

}  // namespace ng
