#pragma once
// The bot's hands on the controls: turning the view onto a point with the look axes, and walking
// a planned path with the walk axis while turning along it. Each call drives one frame.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/navigation/NavMesh.h"

namespace ng {

class BotSenses;
class ScriptedInput;
class SceneObject;

// Turns the view as a player moves a mouse: it does not know the look sensitivity, so it learns
// it from how far the view turned for what it asked, and closes most of the gap each frame.
class BotAim {
  public:
    static constexpr float kCloseEnoughDegrees = 0.6f;

    // One frame toward the yaw and pitch; true once the view points there (and it stops turning).
    bool Toward(BotSenses& senses, ScriptedInput& input, glm::vec2 angles);
    bool AtPoint(BotSenses& senses, ScriptedInput& input, const glm::vec3& point);
    void Stop(ScriptedInput& input);

  private:
    void Learn(BotSenses& senses);

    float sensitivity_ = 1.0f;  // degrees of turn per unit of the look axes
    glm::vec2 asked_{0.0f};
    glm::vec2 before_{0.0f};
};

// Walks the player over a walk mesh of the player's own size, built from the scene's solid
// colliders when the scene changes, under the roof the player stands under (indoors, a player
// keeps to the room; a scene without a roof is built whole). The room's loose things are not on
// it, so the walker notices when it stops getting nearer, plans again, and gives up after a few
// tries.
class BotWalker {
  public:
    enum class State { Walking, Arrived, Stuck };

    // Plans a path from where the player stands to the walkable spot nearest `goal`; false with
    // the reason when there is none.
    bool Start(BotSenses& senses, const glm::vec3& goal, std::string& why);
    State Step(BotSenses& senses, ScriptedInput& input, BotAim& aim, float seconds, std::string& why);
    void Stop(ScriptedInput& input);
    // The player can walk near enough to `thing` to take it: a walkable spot within reach of it.
    bool CanReach(BotSenses& senses, const glm::vec3& thing);

  private:
    const NavMesh* WalkMesh(BotSenses& senses, std::string& why);
    bool Replan(BotSenses& senses, std::string& why);

    std::unique_ptr<NavMesh> mesh_;
    Ref<SceneObject> meshScene_;  // an object of the scene the mesh was built for
    glm::vec3 goal_{0.0f};
    std::vector<glm::vec3> corners_;
    std::size_t next_ = 0;
    float bestDistance_ = 0.0f;
    float sinceProgress_ = 0.0f;
    int replans_ = 0;
};

}  // namespace ng
