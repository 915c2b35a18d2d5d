#pragma once
// The bare-Bullet side of the physics benchmarks: the world our layer builds (the same solver,
// broadphase and body settings), filled and stepped with Bullet's own calls only, reading every
// moving body's pose back after each step as a game would.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

struct BareBulletWorld {
    static constexpr float kStep = 0.02f;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> bodies;
    std::vector<btTransform> poses;  // what a game reads back after each step

    static btVector3 Bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

    BareBulletWorld() { world.setGravity(btVector3(0, -9.81f, 0)); }
    ~BareBulletWorld() {
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
            world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }

    // A static box (a trigger when `trigger`), asleep as our static colliders are.
    void AddStaticBox(const glm::vec3& at, const glm::vec3& size, bool trigger) {
        auto shape = std::make_unique<btBoxShape>(Bt(size) * 0.5f);
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(at)));
        object->setFriction(0.6f);
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                  (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        object->setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(object));
    }

    // A body with our rigid bodies' defaults: friction 0.6, angular drag 0.05 per second, the
    // same sleeping thresholds.
    void AddBody(btCollisionShape* shape, float mass, const glm::vec3& at) {
        const float angularDamping = 1.0f - std::pow(1.0f + 0.05f * kStep, -1.0f / kStep);
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, shape, inertia);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(at)));
        body->setFriction(0.6f);
        body->setDamping(0.0f, angularDamping);
        body->setSleepingThresholds(0.1f, 0.15f);
        world.addRigidBody(body.get());
        bodies.push_back(body.get());
        objects.push_back(std::move(body));
        poses.resize(bodies.size());
    }

    void StepWorld() {
        world.stepSimulation(kStep, 0, kStep);
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i]->isActive()) poses[i] = bodies[i]->getWorldTransform();
    }
};
