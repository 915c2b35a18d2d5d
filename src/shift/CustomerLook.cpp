/*
 * Bakes the body parts under this object into a single skinned mesh, once, on creation. OnCreate
 * asks JointOf which joint moves a part and ZoneColor for its tint, then appends the part's
 * vertices, in this object's space, to shared buffers. Bind poses come from the joints as they
 * stand at that moment, so the body must still be in its authored pose.
 */
#include "shift/CustomerLook.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace ng {
namespace {

constexpr const char* kJoints[] = {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"};

// The joint a part hangs from: its nearest ancestor named as a joint, or none.
Transform* JointOf(Transform* part, Transform* root) {
    // The search starts above the given transform, so passing a joint yields its parent joint. The
    // root itself is never returned.
    for (Transform* t = part->parent(); t && t != root; t = t->parent())
        if (std::ranges::find(kJoints, t->object().name(), [](const char* n) { return std::string(n); }) !=
            std::end(kJoints))
            return t;
    return nullptr;
}

}  // namespace

Color CustomerLook::ZoneColor(const std::string& zone) const {
    if (zone == "Skin") return skinColor;
    if (zone == "Shirt") return shirtColor;
    if (zone == "Pants") return pantsColor;
    if (zone == "Hair") return hairColor;
    if (zone == "Shoes") return shoeColor;
    if (zone == "Hat") return hatColor;
    return Color(1.0f);
}

void CustomerLook::OnCreate() {
    Transform* root = &transform();
    const glm::mat4 toRoot = glm::inverse(root->worldMatrix());
    std::vector<Transform*> bones;
    // Numbers a joint on first use. Vertex bone indices, bind poses and the renderer's bone list
    // all rely on this one order.
    auto boneIndex = [&bones](Transform* joint) {
        const auto found = std::ranges::find(bones, joint);
        if (found != bones.end()) return int(found - bones.begin());
        bones.push_back(joint);
        return int(bones.size()) - 1;
    };

    auto skin = std::make_shared<Mesh>();
    MeshData& out = skin->data;
    std::vector<MeshRenderer*> parts;
    std::shared_ptr<Material> material;
    for (MeshRenderer* part : object().GetComponentsInChildren<MeshRenderer>(true)) {
        if (!part->mesh || &part->object() == &object()) continue;
        // Recorded before the tests below, so an unworn hat or a part without a joint loses its
        // renderer too, though it adds no vertices.
        parts.push_back(part);
        const std::string& zone = part->object().name();
        if (zone == "Hat" && !wearsHat) continue;
        Transform* joint = JointOf(&part->transform(), root);
        if (!joint) continue;
        if (!material && !part->materials.empty()) material = part->materials.front();
        const int bone = boneIndex(joint);
        Transform* parentJoint = JointOf(joint, root);
        const int parentBone = parentJoint ? boneIndex(parentJoint) : -1;

        const MeshData& data = part->mesh->data;
        const glm::mat4 partToRoot = toRoot * part->transform().worldMatrix();
        // The inverse transpose keeps normals perpendicular to the surface when a part is scaled
        // unevenly.
        const glm::mat3 normalToRoot = glm::transpose(glm::inverse(glm::mat3(partToRoot)));
        const glm::mat4 partToJoint = glm::inverse(joint->worldMatrix()) * part->transform().worldMatrix();
        const Color tint = ZoneColor(zone);
        const auto first = std::uint32_t(out.positions.size());
        for (std::size_t v = 0; v < data.positions.size(); ++v) {
            out.positions.push_back(glm::vec3(partToRoot * glm::vec4(data.positions[v], 1.0f)));
            out.normals.push_back(glm::normalize(
                normalToRoot * (v < data.normals.size() ? data.normals[v] : glm::vec3(0, 1, 0))));
            out.colors.push_back((v < data.colors.size() ? data.colors[v] : Color(1.0f)) * tint);
            // Near the joint the vertex leans on the parent joint too, so the bend is smooth.
            const float distance = glm::length(glm::vec3(partToJoint * glm::vec4(data.positions[v], 1.0f)));
            // The parent's share falls linearly with distance: 0.5 at the joint, 0.5 * (1 - 0.05 /
            // 0.1) = 0.25 at 0.05, and 0 from 0.1 outwards.
            const float parentShare =
                parentBone < 0 ? 0.0f : kParentShareAtJoint * std::max(0.0f, 1.0f - distance / kJointBlend);
            // With no parent joint the second slot names bone 0 at weight 0, since -1 is not a
            // usable index.
            out.boneIndices.push_back({bone, std::max(parentBone, 0), 0, 0});
            out.boneWeights.push_back({1.0f - parentShare, parentShare, 0.0f, 0.0f});
        }
        // Part indices count from 0, so they move up by the vertices already merged: after 24 of
        // them, index 2 becomes 26.
        for (std::uint32_t index : data.indices) out.indices.push_back(first + index);
    }
    if (out.positions.empty()) return;
    // Vertices are stored in root space, so each bind pose takes root space into the joint's own
    // space.
    for (Transform* bone : bones) out.bindPoses.push_back(glm::inverse(toRoot * bone->worldMatrix()));
    out.RecomputeBounds();

    for (MeshRenderer* part : parts) object().scene().Destroy(part);
    auto* renderer = object().AddComponent<SkinnedMeshRenderer>();
    renderer->mesh = skin;
    if (material) renderer->materials = {material};
    for (Transform* bone : bones) renderer->bones.emplace_back(&bone->object());
}

}  // namespace ng
