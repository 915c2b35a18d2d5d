// Deformed meshes: blend-shape weights and bones move the vertices that get drawn.
#include "support/RenderFixture.h"

#include "engine/render/NoneRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace ng {
namespace {

// A cube whose one shape lifts it by two units, and whose top four corners follow bone 1.
std::shared_ptr<Mesh> RiggedCube() {
    // The cube spans -0.5 to 0.5 on y and z, the numbers the bounds checks below build on.
    auto mesh = std::make_shared<Mesh>();
    mesh->data = MakeCubeData();
    MeshData& d = mesh->data;
    // One offset per vertex, so the array must be as long as the positions.
    d.blendShapes.push_back({"lift", std::vector<glm::vec3>(d.positions.size(), glm::vec3(0, 2, 0)), {}});
    for (const glm::vec3& p : d.positions) {
        // The sign of y gives every vertex to exactly one bone, so a test can work out the
        // expected place by plain addition. The three spare slots also name bone 0 but carry no
        // weight.
        d.boneIndices.push_back(glm::ivec4(p.y > 0 ? 1 : 0, 0, 0, 0));
        d.boneWeights.push_back(glm::vec4(1, 0, 0, 0));
    }
    // With identity bind poses a bone's world matrix acts directly on the mesh's own coordinates:
    // a bone at y = 1 takes a corner at 0.5 to 1.5.
    d.bindPoses = {glm::mat4(1.0f), glm::mat4(1.0f)};
    // The stored box has to cover the fully lifted shape too, so its top goes from 0.5 to 2.5.
    d.boundsMax.y += 2.0f;
    return mesh;
}

class RenderSkinned : public ::testing::Test {
  protected:
    // The scene owns the object and the renderer; the pointer is only borrowed. The object stands
    // at x = 5, so a renderer transform that is dropped or applied twice shows up in the
    // positions.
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

    // Weights are percentages of the two-unit offset, so one point is worth 0.02: 50 lifts by 1,
    // 100 by 2. Ending on 0 proves that each pose starts from the rest mesh and does not add to
    // the last one.
    for (float weight : {50.0f, 100.0f, 0.0f}) {
        r->SetBlendShapeWeight(0, weight);
        sim_.Step();
        EXPECT_EQ(r->GetBlendShapeWeight(0), weight);
        // Read again after each step, because the renderer may switch from the shared mesh to
        // deformed data of its own.
        const MeshData* drawn = r->drawData();
        ASSERT_TRUE(drawn);
        for (std::size_t v = 0; v < drawn->positions.size(); ++v)
            EXPECT_FLOAT_EQ(drawn->positions[v].y, mesh->data.positions[v].y + weight * 0.02f) << weight;
    }
    std::uint64_t revision = r->geometryRevision();
    r->SetBlendShapeWeight(0, 30.0f);
    sim_.Step();
    EXPECT_GT(r->geometryRevision(), revision) << "a new weight is a new upload";
    // The mesh has one shape, so index 7 is out of range: setting it must do nothing and reading
    // it gives 0.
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
    // The order is the contract: a vertex's bone index counts into this list, so 0 is the hips and
    // 1 the chest.
    r->bones = {Ref<SceneObject>(root), Ref<SceneObject>(top)};
    sim_.Step();
    const MeshData* drawn = r->drawData();
    for (std::size_t v = 0; v < drawn->positions.size(); ++v) {
        const glm::vec3& p = mesh->data.positions[v];
        // A top corner at (0.5, 0.5) ends at (5.5, 1.5). The renderer stands at x = 5 as well, and
        // x must not become 10.5.
        glm::vec3 expected = p + glm::vec3(5, p.y > 0 ? 1.0f : 0.0f, 0);
        EXPECT_NEAR(glm::distance(drawn->positions[v], expected), 0.0f, 1e-5f);
    }
    glm::vec3 min, max;
    r->WorldBounds(min, max);
    // The top is 0.5 plus the chest's 1, not the 2.5 kept in the mesh's own box.
    EXPECT_NEAR(max.y, 1.5f, 1e-5f) << "bounds follow the bones";
    // Skinned vertices are already in world space, so any other draw matrix would move them a
    // second time.
    EXPECT_EQ(r->drawMatrix(), glm::mat4(1.0f));
}

// Every kind of vertex the skin meets, each checked against the weighted sum of its bones'
// matrices written out plainly, with a blend shape under the bones: one bone whole, two shared,
// shares that do not add up to one, a share naming no bone, and no bone at all (the vertex stays
// with the renderer).
TEST_F(RenderSkinned, EveryKindOfVertexIsTheWeightedSumOfItsBones) {
    auto mesh = RiggedCube();
    MeshData& d = mesh->data;
    // Unused or invalid shares drop out and the rest is scaled to one: 1.5 and 0.5 become 0.75 and
    // 0.25, while {1, 7, -1} leaves bone 1 alone with 0.5, which counts as whole.
    const struct {
        glm::ivec4 bones;
        glm::vec4 weights;
    } kinds[] = {
        {{1, 0, 0, 0}, {1, 0, 0, 0}},       {{0, 1, 0, 0}, {0.25f, 0.75f, 0, 0}},
        {{0, 1, 0, 0}, {1.5f, 0.5f, 0, 0}}, {{1, 7, -1, 0}, {0.5f, 0.5f, 0.5f, 0}},
        {{7, 0, 0, 0}, {1, 0, 0, 0}},       {{0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    // The kinds repeat by remainder, so a mesh needs at least six vertices to meet them all.
    for (std::size_t v = 0; v < d.positions.size(); ++v) {
        d.boneIndices[v] = kinds[v % std::size(kinds)].bones;
        d.boneWeights[v] = kinds[v % std::size(kinds)].weights;
    }
    // A bind pose that is not identity makes the order of multiplication matter.
    d.bindPoses[1] = glm::translate(glm::mat4(1.0f), glm::vec3(0, -1, 0));
    SkinnedMeshRenderer* r = Add(mesh);
    r->SetBlendShapeWeight(0, 50.0f);
    SceneObject* hips = sim_.scene().CreateObject("Hips");
    SceneObject* chest = sim_.scene().CreateObject("Chest");
    hips->transform().SetPosition({5, 0, 0});
    chest->transform().SetPositionAndRotation({5, 1.2f, 0},
                                              glm::angleAxis(0.6f, glm::normalize(glm::vec3(1, 2, 0))));
    // Uneven scale under a rotation also pins down the normals: they are expected to go through
    // the upper 3x3 of the blended matrix and then be normalized.
    chest->transform().SetLocalScale({1.0f, 2.0f, 1.0f});
    r->bones = {Ref<SceneObject>(hips), Ref<SceneObject>(chest)};
    sim_.Step();

    // The bind pose stands on the right, so it acts first and brings the vertex into the bone's
    // space.
    const glm::mat4 matrices[] = {hips->transform().worldMatrix() * d.bindPoses[0],
                                  chest->transform().worldMatrix() * d.bindPoses[1]};
    const MeshData* drawn = r->drawData();
    ASSERT_EQ(drawn->positions.size(), d.positions.size());
    // Starting inside out lets the first vertex set both corners.
    glm::vec3 min(1e30f), max(-1e30f);
    for (std::size_t v = 0; v < d.positions.size(); ++v) {
        glm::mat4 m(0.0f);
        float total = 0.0f;
        for (int k = 0; k < 4; ++k)
            if (d.boneIndices[v][k] >= 0 && d.boneIndices[v][k] < 2 && d.boneWeights[v][k] > 0) {
                m += matrices[d.boneIndices[v][k]] * d.boneWeights[v][k];
                total += d.boneWeights[v][k];
            }
        // Only accepted shares were summed, so dividing by their total restores a full weight. A
        // zero total takes the renderer's matrix, which also avoids dividing by zero.
        m = total > 0 ? m * (1.0f / total) : r->transform().worldMatrix();
        // The shape at weight 50 adds half of its two units, and it goes on before the bones.
        const glm::vec3 shaped = d.positions[v] + glm::vec3(0, 1, 0);
        const glm::vec3 expected = glm::vec3(m * glm::vec4(shaped, 1.0f));
        EXPECT_NEAR(glm::distance(drawn->positions[v], expected), 0.0f, 1e-4f) << "vertex " << v;
        EXPECT_NEAR(glm::distance(drawn->normals[v], glm::normalize(glm::mat3(m) * d.normals[v])), 0.0f,
                    1e-4f)
            << "vertex " << v;
        min = glm::min(min, expected);
        max = glm::max(max, expected);
    }
    glm::vec3 boundsMin, boundsMax;
    r->WorldBounds(boundsMin, boundsMax);
    EXPECT_NEAR(glm::distance(boundsMin, min), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(boundsMax, max), 0.0f, 1e-4f);
}

TEST_F(RenderSkinned, AStillPoseKeepsItsUpload) {
    SkinnedMeshRenderer* r = Add(RiggedCube());
    SceneObject* hips = sim_.scene().CreateObject("Hips");
    SceneObject* chest = sim_.scene().CreateObject("Chest");
    // Both bones stay at the origin while the renderer stands at x = 5.
    r->bones = {Ref<SceneObject>(hips), Ref<SceneObject>(chest)};
    sim_.Step();
    const std::uint64_t posed = r->geometryRevision();
    EXPECT_GT(posed, 0u);
    sim_.Step();
    EXPECT_EQ(r->geometryRevision(), posed) << "nothing moved, nothing to upload";
    chest->transform().SetPosition({0, 0.5f, 0});
    sim_.Step();
    EXPECT_GT(r->geometryRevision(), posed);
    EXPECT_NEAR(r->drawData()->boundsMax.y, 1.0f, 1e-5f) << "the top follows the chest";
    // Every vertex has a bone share, so moving the renderer by 3 must leave the far side at 0.5.
    r->transform().SetPosition({0, 0, 3});
    sim_.Step();
    EXPECT_NEAR(r->drawData()->boundsMax.z, 0.5f, 1e-5f) << "bones place the skin, not the renderer";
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
    // At rest the cube ends at y = 0.5, so this pixel shows background; fully lifted it spans 1.5
    // to 2.5 and covers it.
    glm::ivec2 lifted = PixelOf({0, 2, 0});

    EXPECT_LT(Pixel(RenderFrames(), lifted.x, lifted.y).r, 0.1f);
    r->SetBlendShapeWeight(0, 100.0f);
    Image image = RenderFrames();
    EXPECT_GT(Pixel(image, lifted.x, lifted.y).r, 0.9f);
    // The old place must be empty again, which rules out drawing both the rest mesh and the lifted
    // one.
    glm::ivec2 rest = PixelOf({0, 0, 0});
    EXPECT_LT(Pixel(image, rest.x, rest.y).r, 0.1f);
}

}  // namespace
}  // namespace ng
