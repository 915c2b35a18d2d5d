// Bullet shapes built from the colliders' descriptions, at their objects' current scale.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/MeshData.h"
#include "engine/physics/bullet/PhysicsBullet.h"

namespace ng {
namespace {

// Bullet keeps a margin inside boxes; it must stay well below the smallest half extent or thin
// boxes (a knife, a tray) would collide as something thicker.
constexpr float kBoxMargin = 0.04f;
// Bullet adds this margin outside the hull's points, so a hull collides slightly larger than its
// mesh.
constexpr float kHullMargin = 0.01f;

float MaxComponent(const glm::vec3& v) {
    return std::max({v.x, v.y, v.z});
}

// `cylinder` is the length between the two cap centres, not the full height, as Bullet's capsules
// expect. Any axis other than 0 or 2 gives the y capsule.
std::unique_ptr<btCollisionShape> Capsule(int axis, float radius, float cylinder) {
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

std::unique_ptr<btCollisionShape> Hull(const MeshData& mesh, const glm::vec3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The scale goes into the points themselves, signs included, so a mirrored object gets a
    // mirrored hull. Passing false puts off the bounds, which are computed once after the loop
    // instead of for every point.
    for (const glm::vec3& p : mesh.positions) hull->addPoint(ToBt(p * scale), false);
    hull->recalcLocalAabb();
    // Drops points that are not on the hull, which makes later collision tests cheaper.
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    return hull;
}

}  // namespace

// Rebuilds everything in the entry that depends on scale: shape, offset and mesh buffers. Each
// path leaves a shape in place, an empty one if there is nothing to collide with.
void PhysicsWorldImpl::BuildShape(ColliderEntry& entry) {
    const ColliderShape s = entry.collider->shape();
    const Transform& t = entry.collider->transform();
    entry.scale = t.lossyScale();
    // Sizes use the scale without its sign, while the offset and mesh points keep it: a centre at
    // x = 1 under a scale of -2 moves to -2, but the box stays 2 times as wide.
    const glm::vec3 scale = glm::abs(entry.scale);
    entry.offset = btTransform(btQuaternion::getIdentity(), ToBt(s.center * entry.scale));
    // Buffers of an earlier triangle mesh are dropped even if the collider is now of another kind.
    entry.triangles.reset();
    entry.vertices.clear();
    entry.indices.clear();
    const SceneObject* object = &entry.collider->object();

    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            const glm::vec3 half = glm::abs(s.size) * scale * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            box->setMargin(std::min(kBoxMargin, 0.2f * std::min({half.x, half.y, half.z})));
            entry.shape = std::move(box);
            return;
        }
        case ColliderShape::Kind::Sphere:
            // A sphere stays round under uneven scale and takes the largest axis: radius 0.5 at
            // scale (1, 2, 3) becomes 1.5.
            entry.shape = std::make_unique<btSphereShape>(std::abs(s.radius) * MaxComponent(scale));
            return;
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(s.axis, 0, 2);
            // The radius follows the larger of the two scales across the axis; for axis 1 these
            // are z and x.
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            const float radius = std::abs(s.radius) * across;
            // The authored height includes both caps. Height 2 with radius 0.5 leaves a cylinder
            // of 1; height 0.8 would leave less than nothing, so it becomes 0 and the capsule a
            // sphere.
            const float cylinder = std::max(0.0f, std::abs(s.height) * scale[axis] - 2.0f * radius);
            entry.shape = Capsule(axis, radius, cylinder);
            return;
        }
        case ColliderShape::Kind::ConvexMesh:
        case ColliderShape::Kind::TriangleMesh:
            break;
    }

    if (!s.mesh || s.mesh->positions.size() < 3) {  // not given yet
        entry.shape = std::make_unique<btEmptyShape>();
        return;
    }
    bool convex = s.kind == ColliderShape::Kind::ConvexMesh;
    // Only solid parts of dynamic bodies fall back to the hull; triggers and colliders on other
    // bodies keep their triangles.
    if (!convex && entry.body && entry.body->dynamic() && !entry.trigger) {
        Log::Error(
            "A non-convex mesh collider cannot move with a dynamic body; it collides as its convex hull.",
            object);
        convex = true;
    }
    if (convex) {
        entry.shape = Hull(*s.mesh, entry.scale);
        return;
    }

    const MeshData& mesh = *s.mesh;
    entry.vertices.reserve(mesh.positions.size());
    // Every position is kept, even unused ones, so the mesh's indices stay valid as they are.
    for (const glm::vec3& p : mesh.positions) entry.vertices.push_back(ToBt(p * entry.scale));
    // Leaves out an incomplete last triangle: of 7 indices, 6 are used.
    const std::size_t usable = mesh.indices.size() - mesh.indices.size() % 3;
    for (std::size_t i = 0; i < usable; i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // One index past the positions would make Bullet read outside the vertex buffer, so the
        // whole triangle is skipped.
        if (std::max({a, b, c}) >= mesh.positions.size()) continue;
        entry.indices.insert(entry.indices.end(), {int(a), int(b), int(c)});
    }
    // The first test notices skipped triangles, the second leftover indices.
    if (entry.indices.size() != usable || usable != mesh.indices.size())
        Log::Error("Mesh collider: triangles with indices outside the mesh were left out.", object);
    if (entry.indices.empty()) {
        Log::Error("Mesh collider has no triangles; it collides with nothing.", object);
        entry.shape = std::make_unique<btEmptyShape>();
        return;
    }
    // Bullet keeps pointers into these two vectors and copies nothing, so they must not change or
    // be freed while the shape is in use. The vertex stride is that of btVector3, which is padded
    // to four scalars.
    entry.triangles = std::make_unique<btTriangleIndexVertexArray>(
        int(entry.indices.size() / 3), entry.indices.data(), int(3 * sizeof(int)), int(entry.vertices.size()),
        &entry.vertices[0][0], int(sizeof(btVector3)));
    // Builds the triangle tree at once, with compressed bounds, and holds a plain pointer to the
    // array that the entry owns.
    entry.shape = std::make_unique<btBvhTriangleMeshShape>(entry.triangles.get(), true);
}

}  // namespace ng
