// A customer's body becomes one skinned mesh dressed in its look: the parts are merged, tinted by
// their zones, and follow their joints (partly their parent joint near it).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/Scene.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "shift/CustomerLook.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

TEST(CustomerLook, TheBodyIsOneSkinInItsColoursThatBendsWithTheJoints) {
    SimHarness sim;
    ASSERT_TRUE(sim.LoadSceneText(R"({ "objects": [
      { "name": "Floor", "position": [0, -0.5, 0], "components": [{ "type": "NavMeshBox", "size": [10, 1, 10] }] } ] })"));
    SceneObject* customer = Spawn(*LoadTemplate("Trucker"), {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(customer, nullptr);
    sim.Step();
    const auto renderers = customer->GetComponentsInChildren<MeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 1u) << "the parts are merged";
    auto* skin = dynamic_cast<SkinnedMeshRenderer*>(renderers.front());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->bones.size(), 6u);
    const MeshData& data = skin->mesh->data;
    const CustomerLook* look = customer->GetComponent<CustomerLook>();
    EXPECT_NE(std::ranges::find(data.colors, look->shirtColor), data.colors.end())
        << "the shirt is in its colour";

    // Raise the right arm: the hand goes up with it, the shoes stay, the shoulder bends halfway.
    SceneObject* arm = sim.scene().Find("Trucker/Body/ArmR");
    ASSERT_NE(arm, nullptr);
    skin->UpdateGeometry();
    const std::vector<glm::vec3> rest = skin->drawData()->positions;
    arm->transform().SetLocalEulerAngles({-90, 0, 0});
    skin->UpdateGeometry();
    const std::vector<glm::vec3>& raised = skin->drawData()->positions;
    int moved = 0, still = 0, between = 0;
    const int armBone = int(std::ranges::find(skin->bones, Ref<SceneObject>(arm)) - skin->bones.begin());
    for (std::size_t v = 0; v < rest.size(); ++v) {
        const float shift = glm::distance(rest[v], raised[v]);
        const glm::ivec4 bones = data.boneIndices[v];
        const glm::vec4 weights = data.boneWeights[v];
        if (bones.x == armBone && weights.x == 1.0f) moved += shift > 0.05f;
        if (bones.x != armBone && weights.y == 0.0f) still += shift < 1e-4f;
        if (bones.x == armBone && weights.y > 0.0f && weights.y < 0.5f) between += shift > 0.0f;
    }
    EXPECT_GT(moved, 20);
    EXPECT_GT(still, 100);
    EXPECT_GT(between, 0) << "the shoulder blends into the body";
}

}  // namespace
}  // namespace ng
