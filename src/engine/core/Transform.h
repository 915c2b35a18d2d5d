#pragma once
// Placement of a scene object: local position, rotation and scale under its parent, with the
// world placement derived (and cached) from the parent chain.
//
// Euler angles are in degrees: x pitch, y yaw, z roll. The rotation from angles (x, y, z) is
// q = qy * qx * qz (z acts first on a vector); angles read back lie in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace ng {

class SceneObject;

glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }

    // Local placement.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    void SetLocalScale(const glm::vec3& s);

    // World placement.
    glm::vec3 position() const { return glm::vec3(worldMatrix()[3]); }
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }

    // Directions of the local axes in the world; forward is +z, right +x, up +y.
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    // Turns +z toward the target point, keeping `up` as the upward hint.
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

    const glm::mat4& worldMatrix() const;

    // Hierarchy. With keepWorld the world placement stays as it was; otherwise the local values
    // are kept and the object moves with its new parent. A null parent makes it a root object.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    Transform* child(int index) const { return children_[index]; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* Find(std::string_view path) const;  // "a/b/c" below this transform
    bool IsChildOf(const Transform& ancestor) const;

  private:
    friend class SceneObject;
    friend class Scene;
    void MarkDirty();

    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
};

}  // namespace ng
