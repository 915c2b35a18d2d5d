#pragma once
// An apparition or prop that raises a reaction the moment the player sees it or, reversed, the
// moment the player stops seeing it. Every frame while armed it asks whether the player's camera
// sees the scare's look-at points (or the scare itself): inside the view and, where asked, with
// nothing in between. Once fired it raises its reaction, disables itself and stays silent until
// re-armed; what the reaction does (a sound, a figure moving, the lights going out) is the scene's.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace ng {

class Camera;

class JumpScareObject : public Component {
  public:
    std::string reactionName;
    bool eventInvoked = false;  // fired; dormant until ResetObj
    bool needsToBeClose = false;
    float closeDistance = 4.0f;  // from the scare's position to the player's
    bool checkPointColliders = false;
    bool reversed = false;
    bool hasToBeInTheBox = false;
    glm::vec3 boxOffset{0.0f};             // the box's centre from the scare's position, along the world axes
    glm::vec3 boxSize{1.0f};               // its full size along the world axes
    std::vector<Ref<SceneObject>> points;  // the look-at points; none: the scare itself

    void OnFrame() override;

    // Fires when the player is close enough and in the box (where those are asked for); else the
    // scare stays armed and is tested again next frame. The flag is carried, not used.
    virtual void InvokeReaction(bool invokeReaction);

  protected:
    void ResetObj();

  private:
    static bool InView(const glm::vec3& viewport);
    // The ray from the camera toward the target hits the target's own collider first.
    static bool InSight(const Camera& camera, const SceneObject& target);
    bool PlayerIsInTheBox() const;
};

}  // namespace ng
