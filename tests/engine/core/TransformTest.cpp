/*
 * Checks the conversions between Euler angles and quaternions, then how a transform's world
 * placement follows from its parent's. Vectors are compared within a tolerance, since the results
 * pass through trigonometry and matrix or quaternion products.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"

namespace ng {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

TEST(TransformEuler, RoundTripsAndComposesYawPitchRoll) {
    // Angles read back lie in [0, 360).
    const glm::vec3 cases[] = {{10, 20, 30}, {350, 200, 5}, {0, 90, 0}, {45, 0, 270}, {-30, -45, -10}};
    for (const glm::vec3& angles : cases) {
        const glm::vec3 back = EulerFromQuat(QuatFromEuler(angles));
        // Compares a rotated vector, not the angles, because different angles can describe one
        // rotation: -30, -45, -10 is the same as 330, 315, 350. The vector lies on no axis, so an
        // error about any axis shows.
        ExpectNear(QuatFromEuler(back) * glm::vec3(0.3f, 0.5f, 0.8f),
                   QuatFromEuler(angles) * glm::vec3(0.3f, 0.5f, 0.8f));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // z acts first, then x, then y.
    const glm::quat q = QuatFromEuler({90, 90, 0});
    ExpectNear(q * glm::vec3(0, 0, 1),
               glm::vec3(0, -1, 0));  // pitch 90 turns forward down; yaw keeps it down
    ExpectNear(QuatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0));
    ExpectNear(EulerFromQuat(QuatFromEuler({30, 40, 50})), glm::vec3(30, 40, 50));
}

TEST(TransformHierarchy, ParentingKeepsOrMovesTheWorldPlacement) {
    TypeRegistry registry;
    Engine engine(registry);
    Scene& scene = engine.scene();
    SceneObject* parent = scene.CreateObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale(glm::vec3(2.0f));

    SceneObject* kept = scene.CreateObject("kept");
    kept->transform().SetPosition({1, 2, 3});
    // True keeps the world placement, so the local values are recomputed: under a parent scaled by
    // 2, a world scale of 1 means a local scale of 0.5.
    kept->transform().SetParent(&parent->transform(), true);
    ExpectNear(kept->transform().position(), {1, 2, 3});
    ExpectNear(kept->transform().lossyScale(), glm::vec3(1.0f));

    SceneObject* moved = scene.CreateObject("moved");
    moved->transform().SetLocalPosition({0, 0, 1});
    // False keeps the local values instead. The local offset (0, 0, 1) doubles to 2, is turned
    // onto +x and adds to the parent's 10.
    moved->transform().SetParent(&parent->transform(), false);
    ExpectNear(moved->transform().position(), {12, 0, 0});  // parent's forward is +x, scaled by 2

    parent->transform().SetPosition({0, 0, 0});
    ExpectNear(moved->transform().position(), {2, 0, 0});  // children follow their parent
    ExpectNear(moved->transform().InverseTransformPoint(moved->transform().TransformPoint({1, 2, 3})),
               {1, 2, 3});

    // The target is a world position, so the parent's 90 degree yaw must be cancelled out for the
    // world forward to be -z.
    kept->transform().LookAt(kept->transform().position() + glm::vec3(0, 0, -5));
    ExpectNear(kept->transform().forward(), {0, 0, -1});
}

}  // namespace
}  // namespace ng
