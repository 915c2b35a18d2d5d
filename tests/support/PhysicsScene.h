#pragma once
// A physics world built in code, stepped through the engine, for the physics tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace ng::testing {

// Writes every contact call it receives as "<event> <other object's name>".
struct ContactLog : Component {
    std::vector<std::string> calls;
    std::vector<Collision> collisions;
    void OnTriggerEntry(Collider& other) override { calls.push_back("entry " + other.object().name()); }
    void OnTriggerStay(Collider& other) override { calls.push_back("stay " + other.object().name()); }
    void OnTriggerExit(Collider& other) override { calls.push_back("exit " + other.object().name()); }
    void OnCollisionEntry(const Collision& c) override {
        calls.push_back("hit " + c.object->name());
        collisions.push_back(c);
    }
    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
};

struct PhysicsScene : ::testing::Test {
    TypeRegistry registry;
    Engine engine{registry};
    PhysicsWorld& physics = engine.AddModule<PhysicsWorld>();
    Scene& scene = engine.scene();

    // At `position` in the world, or in the parent's space when there is one.
    SceneObject* Object(const std::string& name, const glm::vec3& position, Transform* parent = nullptr) {
        SceneObject* o = scene.CreateObject(name, parent);
        o->transform().SetLocalPosition(position);
        return o;
    }
    SceneObject* StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                           bool trigger = false) {
        SceneObject* o = Object(name, position);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return o;
    }
    // A unit-mass box body; without gravity unless asked.
    RigidBody* BoxBody(const std::string& name, const glm::vec3& position,
                       const glm::vec3& size = glm::vec3(0.2f), bool gravity = false) {
        SceneObject* o = Object(name, position);
        o->AddComponent<BoxCollider>()->SetSize(size);
        auto* body = o->AddComponent<RigidBody>();
        body->SetUseGravity(gravity);
        return body;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.02f);
    }
};

}  // namespace ng::testing
