// Deformed meshes: blend-shape weights and bones move the vertices that get drawn.
#include "support/RenderFixture.h"

#include "engine/render/NoneRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace ng {
namespace {

// A cube whose one shape lifts it by two units, and whose top four corners follow bone 1.
std::shared_ptr<Mesh> RiggedCube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->data = MakeCubeData();
    MeshData& d = mesh->data;
    d.blendShapes.push_back({"lift", std::vector<glm::vec3>(d.positions.size(), glm::vec3(0, 2, 0)), {}});
    for (const glm::vec3& p : d.positions) {
        d.boneIndices.push_back(glm::ivec4(p.y > 0 ? 1 : 0, 0, 0, 0));
        d.boneWeights.push_back(glm::vec4(1, 0, 0, 0));
    }
    d.bindPoses = {glm::mat4(1.0f), glm::mat4(1.0f)};
    d.boundsMax.y += 2.0f;
    return mesh;
}

class RenderSkinned : public ::testing::Test {
  protected:
    SkinnedMeshRenderer* Add(std::shared_ptr<const Mesh> mesh) {
        SceneObject* o = sim_.scene().CreateObject("Bun");
        o->transform().SetPosition({5, 0, 0});
        auto* r = o->AddComponent<SkinnedMeshRenderer>();
        r->mesh = std::move(mesh);
        r->materials = {Material::Create("Lit")};
        return r;
    }
    SimHarness sim_;
};

TEST_F(RenderSkinned, WeightsMoveTheVertices) {
    auto mesh = RiggedCube();
    SkinnedMeshRenderer* r = Add(mesh);
    EXPECT_EQ(r->GetBlendShapeIndex("lift"), 0);
    EXPECT_EQ(r->GetBlendShapeIndex("squash"), -1);
    sim_.Step();
    EXPECT_EQ(r->drawData(), &mesh->data) << "no weight, no bones: the shared mesh itself";
    EXPECT_EQ(r->geometryRevision(), 0u);

    for (float weight : {50.0f, 100.0f, 0.0f}) {
        r->SetBlendShapeWeight(0, weight);
        sim_.Step();
        EXPECT_EQ(r->GetBlendShapeWeight(0), weight);
        const MeshData* drawn = r->drawData();
        ASSERT_TRUE(drawn);
        for (std::size_t v = 0; v < drawn->positions.size(); ++v)
            EXPECT_FLOAT_EQ(drawn->positions[v].y, mesh->data.positions[v].y + weight * 0.02f) << weight;
    }
    std::uint64_t revision = r->geometryRevision();
    r->SetBlendShapeWeight(0, 30.0f);
    sim_.Step();
    EXPECT_GT(r->geometryRevision(), revision) << "a new weight is a new upload";
    r->SetBlendShapeWeight(7, 100.0f);  // no such shape
    EXPECT_EQ(r->GetBlendShapeWeight(7), 0.0f);
}

TEST_F(RenderSkinned, BonesBendTheMesh) {
    auto mesh = RiggedCube();
    SkinnedMeshRenderer* r = Add(mesh);
    SceneObject* root = sim_.scene().CreateObject("Hips");
    SceneObject* top = sim_.scene().CreateObject("Chest");
    root->transform().SetPosition({5, 0, 0});
    top->transform().SetPosition({5, 1, 0});
    r->bones = {Ref<SceneObject>(root), Ref<SceneObject>(top)};
    sim_.Step();
    const MeshData* drawn = r->drawData();
    for (std::size_t v = 0; v < drawn->positions.size(); ++v) {
        const glm::vec3& p = mesh->data.positions[v];
        glm::vec3 expected = p + glm::vec3(5, p.y > 0 ? 1.0f : 0.0f, 0);
        EXPECT_NEAR(glm::distance(drawn->positions[v], expected), 0.0f, 1e-5f);
    }
    glm::vec3 min, max;
    r->WorldBounds(min, max);
    EXPECT_NEAR(max.y, 1.5f, 1e-5f) << "bounds follow the bones";
    EXPECT_EQ(r->drawMatrix(), glm::mat4(1.0f));
}

class RenderSkinnedGl : public RenderFixture {};

TEST_F(RenderSkinnedGl, DrawnWhereTheWeightsPutIt) {
    Open(64, 64);
    AddCamera({0, 1, -6}, {0, 0, 0});
    camera_->clearFlags = CameraClearFlags::SolidColor;
    SceneObject* o = sim_->scene().CreateObject("Bun");
    auto* r = o->AddComponent<SkinnedMeshRenderer>();
    r->mesh = RiggedCube();
    auto unlit = Material::Create("Unlit");
    unlit->SetColor("_Color", Color(1, 1, 0, 1));
    r->materials = {unlit};
    glm::ivec2 lifted = PixelOf({0, 2, 0});

    EXPECT_LT(Pixel(RenderFrames(), lifted.x, lifted.y).r, 0.1f);
    r->SetBlendShapeWeight(0, 100.0f);
    Image image = RenderFrames();
    EXPECT_GT(Pixel(image, lifted.x, lifted.y).r, 0.9f);
    glm::ivec2 rest = PixelOf({0, 0, 0});
    EXPECT_LT(Pixel(image, rest.x, rest.y).r, 0.1f);
}

}  // namespace
}  // namespace ng
