/*
 * Owns the scene's objects and takes their components through creation, activation, start, ticks
 * and destruction, with flags on each component recording how far it has come. Activation queues
 * the start, RunPendingStarts runs it, and only started components tick. Destroy marks its target
 * and queues it, and ProcessDestroys frees it later through DestroyNow. Structural changes mark
 * the tick list stale, and the next tick pass rebuilds it.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace ng {

Scene::~Scene() {
    // Tear down without hooks: the engine is going away with us.
    for (auto& object : objects_) {
        // Handles share the Life record and may outlast the object. Clearing them all before
        // objects_ is freed means that no Ref leads to a half-destroyed neighbour.
        for (auto& c : object->components_) c->life_->alive = false;
        object->life_->alive = false;
    }
}

SceneObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    // The object's position in objects_, which lets DestroyNow remove it without a search.
    raw->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    roots_.push_back(raw);
    if (parent) raw->transform().SetParent(parent, false);
    MarkStructureChanged();
    return raw;
}

void Scene::AddRoot(SceneObject* object) {
    roots_.push_back(object);
}
void Scene::RemoveRoot(SceneObject* object) {
    std::erase(roots_, object);
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        const std::size_t slash = nameOrPath.find('/');
        const std::string_view rootName = nameOrPath.substr(0, slash);
        // Only the first slash splits: "Kiosk/Counter/Grill" looks for a root "Kiosk" and passes
        // it "Counter/Grill". Roots may share a name, so a failed path moves on to the next one.
        for (SceneObject* root : roots_)
            if (root->name() == rootName && !root->destroying())
                if (Transform* t = root->transform().Find(nameOrPath.substr(slash + 1))) return &t->object();
        return nullptr;
    }
    SceneObject* found = nullptr;
    for (SceneObject* root : roots_) {
        root->VisitSubtree(false, [&](const SceneObject& o) {
            if (o.name() == nameOrPath && !o.destroying()) found = const_cast<SceneObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

void Scene::KeepAcrossLoads(SceneObject* object) {
    if (!object) return;
    // Clear looks at the flag on roots only; left under a parent, the object would go down with
    // that parent's tree.
    object->transform().SetParent(nullptr, true);
    object->persistent_ = true;
}

// --- activation --------------------------------------------------------------------------------

void Scene::Create(Component& c) {
    if (c.created_) return;
    // Set before the hook, so that a call coming back here from OnCreate does not run it twice.
    c.created_ = true;
    c.OnCreate();
}

void Scene::ActivateIfEnabled(Component& c) {
    // Looks at the component's own flags only; callers check that its object is active.
    // activeCalled_ pairs each OnActivate with at most one OnDeactivate.
    if (!c.enabled_ || c.activeCalled_ || c.destroying_) return;
    c.activeCalled_ = true;
    // Queued on activation rather than creation, so components that wait inactive cost the
    // frame nothing until they come alive.
    if (!c.started_) QueueStart(&c);
    c.OnActivate();
}

void Scene::CreateAndActivate(Component& c) {
    Create(c);
    // Read after Create, because OnCreate may have switched the object off.
    if (c.object_->activeInHierarchy()) ActivateIfEnabled(c);
}

void Scene::Deactivate(Component& c) {
    if (c.activeCalled_) {
        c.activeCalled_ = false;
        c.OnDeactivate();
    }
    // Outside the test above, so sequences end even when OnActivate never ran.
    engine_.sequences().StopAll(c, false);
}

void Scene::Activate(SceneObject& root) {
    Activate(std::vector<SceneObject*>{&root});
}

void Scene::Activate(const std::vector<SceneObject*>& roots) {
    // Creation hooks of the whole tree first, so that activation hooks can rely on them.
    std::vector<SceneObject*> active;
    // The objects are collected before the first hook, so hooks can change the hierarchy without
    // upsetting the walk.
    for (SceneObject* root : roots)
        root->VisitSubtree(false, [&](const SceneObject& o) {
            active.push_back(const_cast<SceneObject*>(&o));
            return true;
        });
    // Indexed loops, because a hook may attach a component to the same object and reallocate the
    // list. One that AttachComponent has already created is skipped by its flag.
    for (SceneObject* o : active)
        for (std::size_t i = 0; i < o->components_.size(); ++i) Create(*o->components_[i]);
    for (SceneObject* o : active)
        if (o->activeInHierarchy())
            for (std::size_t i = 0; i < o->components_.size(); ++i) ActivateIfEnabled(*o->components_[i]);
}

void Scene::PropagateActive(SceneObject& object, bool parentActive) {
    const bool nowActive = parentActive && object.activeSelf_;
    // Nothing below can change either, so the walk ends. Hiding a child of a hidden parent stops
    // here and runs no hooks.
    if (nowActive == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = nowActive;
    for (const auto& c : object.components_) c->objectActive_ = nowActive;
    // During a build only the flags follow; Activate runs the hooks afterwards.
    if (!building() && !object.destroying_) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            if (nowActive)
                CreateAndActivate(c);
            else
                Deactivate(c);
        }
    }
    // A copy, since hooks run further down may reparent or add children.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) PropagateActive(child->object(), nowActive);
}

// --- frame phases -------------------------------------------------------------------------------

void Scene::RebuildTickList() {
    // Switching objects on or off does not mark this list stale; Tickable filters out idle
    // components at each call instead.
    tickList_.clear();
    for (SceneObject* root : roots_)
        root->VisitSubtree(true, [&](const SceneObject& o) {
            for (const auto& c : o.components_) tickList_.push_back(c.get());
            return true;
        });
    tickListDirty_ = false;
}

void Scene::RunPendingStarts() {
    if (pendingStarts_.empty()) return;
    std::vector<Ref<Component>> batch;
    // Starts queued by an OnStart go into the emptied list and wait for the next call, so objects
    // that spawn others cannot keep this loop running.
    batch.swap(pendingStarts_);
    for (const Ref<Component>& ref : batch) {
        Component* c = ref.get();
        // One switched off again before its start is queued anew when it next comes alive.
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        // A component switched off and on again before its start is queued twice; this flag turns
        // the second entry into a no-op.
        c->started_ = true;
        c->OnStart();
    }
}

void Scene::RunTicks(void (Component::*hook)()) {
    if (tickListDirty_) RebuildTickList();
    // The list holds bare pointers, so nothing in it may be freed during the pass; Destroy leaves
    // that to ProcessDestroys. Components added by a hook tick from the next pass on.
    for (Component* c : tickList_)
        if (Tickable(*c)) (c->*hook)();
}

void Scene::RunPhysicsTicks() {
    RunTicks(&Component::OnPhysicsTick);
}

void Scene::RunFrameTicks() {
    RunTicks(&Component::OnFrame);
}

void Scene::RunLookAtPass() {
    RunTicks(&Component::OnLookAt);
}

// --- destruction --------------------------------------------------------------------------------

void Scene::Destroy(SceneObject* object, float delay) {
    if (!object || object->destroying_) return;
    if (delay > 0.0f) {
        // Until then the target stays fully alive and unmarked. At time 10 a delay of 1.5 makes it
        // due at 11.5; an immediate Destroy can still come first.
        pendingDestroys_.push_back({Ref<SceneObject>(object), nullptr, engine_.clock().time + delay});
        return;
    }
    // Children are marked along with the object, so they too stop ticking at once.
    object->VisitSubtree(true, [this](const SceneObject& o) {
        auto& mutableObject = const_cast<SceneObject&>(o);
        mutableObject.destroying_ = true;
        for (auto& c : mutableObject.components_) MarkDestroying(*c);
        return true;
    });
    pendingDestroys_.push_back({Ref<SceneObject>(object), nullptr, 0.0f});
}

void Scene::Destroy(Component* component, float delay) {
    if (!component || component->destroying_) return;
    if (delay > 0.0f) {
        pendingDestroys_.push_back({nullptr, Ref<Component>(component), engine_.clock().time + delay});
        return;
    }
    MarkDestroying(*component);
    pendingDestroys_.push_back({nullptr, Ref<Component>(component), 0.0f});
}

void Scene::MarkDestroying(Component& c) {
    c.destroying_ = true;
    // No further calls: its sequences and delayed calls end now, not at the end of the frame.
    engine_.sequences().StopOwnedBy(c);
}

void Scene::ReleaseComponent(Component& c) {
    c.destroying_ = true;
    // The order matters: hooks run while Refs to the component still resolve, then sequences stop,
    // including those a hook has just started, and life ends last. A component never created gets
    // no OnDestroyed.
    if (c.activeCalled_) {
        c.activeCalled_ = false;
        c.OnDeactivate();
    }
    if (c.created_) c.OnDestroyed();
    engine_.sequences().StopOwnedBy(c);
    c.life_->alive = false;
}

void Scene::DestroyNow(Component& component) {
    SceneObject& owner = *component.object_;
    ReleaseComponent(component);
    auto& list = owner.components_;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    // Frees the component; the reference passed in is dead from here on.
    if (it != list.end()) list.erase(it);
    MarkStructureChanged();
}

void Scene::DestroyNow(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    object.VisitSubtree(true, [&](const SceneObject& o) {
        auto& mutableObject = const_cast<SceneObject&>(o);
        mutableObject.destroying_ = true;
        for (auto& c : mutableObject.components_) c->destroying_ = true;
        subtree.push_back(&mutableObject);
        return true;
    });
    // All hooks of the tree run before any of its objects is freed, so they can still reach their
    // relatives in memory.
    for (SceneObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) ReleaseComponent(*o->components_[i]);

    if (Transform* parent = object.transform().parent())
        std::erase(parent->children_, &object.transform());
    else
        RemoveRoot(&object);

    for (SceneObject* o : subtree) {
        o->life_->alive = false;
        // Read afresh for each object, as an earlier swap may have moved it. Removing index 1 of 4
        // puts the object from index 3 there and corrects its sceneIndex_.
        const std::size_t index = o->sceneIndex_;
        std::swap(objects_[index], objects_.back());
        objects_[index]->sceneIndex_ = index;
        objects_.pop_back();  // frees the object and its components
    }
    MarkStructureChanged();
}

void Scene::ProcessDestroys(float scaledTime) {
    // Destroy hooks may ask for more destruction; that happens in this same pass. Most frames
    // something waits (a one-shot sound lives a second), so both lists keep their storage.
    std::vector<PendingDestroy> due;
    due.swap(dueStorage_);
    while (true) {
        // Closes the gaps in place and keeps the order. At time 10, due times 0, 12, 0, 15 leave
        // 12 and 15 in slots 0 and 1, and the rest is cut off.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
            if (pendingDestroys_[i].due <= scaledTime)
                due.push_back(std::move(pendingDestroys_[i]));
            else if (kept++ != i)
                pendingDestroys_[kept - 1] = std::move(pendingDestroys_[i]);
        }
        pendingDestroys_.erase(pendingDestroys_.begin() + std::ptrdiff_t(kept), pendingDestroys_.end());
        if (due.empty()) break;
        for (const PendingDestroy& p : due) {
            // Refs make overlapping requests harmless: a target already freed by an earlier entry
            // reads none and is skipped.
            if (SceneObject* o = p.object.get())
                DestroyNow(*o);
            else if (Component* c = p.component.get())
                DestroyNow(*c);
        }
        due.clear();
    }
    dueStorage_.swap(due);
}

void Scene::Clear() {
    // A separate list, because DestroyNow takes each root out of roots_.
    std::vector<SceneObject*> doomed;
    for (SceneObject* root : roots_)
        if (!root->persistent_) doomed.push_back(root);
    for (SceneObject* root : doomed) DestroyNow(*root);
    pendingDestroys_.clear();
    // Starts of kept objects stay queued; only those whose component is gone are dropped.
    std::erase_if(pendingStarts_, [](const Ref<Component>& ref) { return !ref; });
}

}  // namespace ng
