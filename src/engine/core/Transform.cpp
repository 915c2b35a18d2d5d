/*
 * Stores placement relative to the parent and derives the world matrix on demand. Setters change
 * local values and mark the subtree dirty; the next worldMatrix() call rebuilds what it needs,
 * ancestors first. World setters convert their argument into the parent's space and then use the
 * local setters. Reparenting also keeps the parent's child list, or the scene's root list, in step
 * with the parent pointer.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace ng {
namespace {

// fmod keeps the sign of its input, so -90 gives -90 and is lifted to 270; 725 gives 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value a hair below 360 can round back up to 360 itself.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// Inverts QuatFromEuler up to equivalent angles: (100, 0, 0) reads back as about (80, 180, 180),
// the same rotation.
glm::vec3 EulerFromQuat(const glm::quat& q) {
    // m = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1];
    // In this product m12 is -sin(x). Rounding can push it slightly past 1, where asin would
    // return NaN, hence the clamp.
    const float x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float y, z;
    // Yaw and roll come from terms scaled by cos(x), which cancels in atan2 but nearly vanishes
    // close to 90 degrees of pitch.
    if (std::abs(m12) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll folds into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

void Transform::MarkDirty() {
    if (dirty_) return;  // children of a dirty transform are dirty already
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

const glm::mat4& Transform::worldMatrix() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        // Asking the parent first cleans it before this transform, which keeps the rule MarkDirty
        // relies on: nothing below a dirty transform is clean.
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

// Multiplies the local rotations up the chain instead of reading the matrix, so scale does not
// enter. The result is not cached; the cost grows with depth.
glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

// Takes the lengths of the matrix's axis columns, so no component is negative.
glm::vec3 Transform::lossyScale() const {
    const glm::mat4& m = worldMatrix();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::SetPosition(const glm::vec3& p) {
    // Under an unrotated, unscaled parent at x = 10, a world x of 12 becomes a local x of 2.
    SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(worldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1.0f));
}

// Undoes rotation alone: position and scale do not affect a direction.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 direction = target - position();
    // A target at the object's own position gives no direction to normalize, so the rotation
    // stays.
    if (glm::length(direction) < 1e-6f) return;
    // quatLookAtLH points +z along the direction, the convention of forward().
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // Moving under itself or a descendant would close a loop, and the walks up the parent chain
    // would not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world placement must be read before the links change, since it is derived through the
    // old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    Scene& scene = owner_.scene();
    if (parent_)
        std::erase(parent_->children_, this);
    else
        scene.RemoveRoot(&owner_);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        scene.AddRoot(&owner_);

    if (keepWorld) {
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // The floor avoids dividing by zero. World scale 2 under a parent of scale 4 gives a local
        // scale of 0.5.
        localScale_ = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
        dirty_ = false;  // force the propagation below
        MarkDirty();
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    } else {
        dirty_ = false;
        MarkDirty();
    }
    owner_.RefreshActiveInHierarchy();
    scene.MarkStructureChanged();
}

int Transform::siblingIndex() const {
    if (!parent_) {
        const auto& roots = owner_.scene().roots();
        return int(std::find(roots.begin(), roots.end(), &owner_) - roots.begin());
    }
    const auto& siblings = parent_->children_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    // The order of root objects is not changed here.
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // The index counts positions after removal: in [A, B, C], moving A to 2 leaves [B, C] and ends
    // as [B, C, A].
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
    owner_.scene().MarkStructureChanged();
}

// Takes one name per level, and the first child with that name wins, without backtracking. An
// empty path returns this transform; a missing name returns null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->owner_.name() == part) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

}  // namespace ng
