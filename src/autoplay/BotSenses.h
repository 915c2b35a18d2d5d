#pragma once
// What the bot knows, read the way a player knows it: where the view is and where it points,
// the hover text under the crosshair, whether the hand hints show (something is held), and where
// the things in the room are. It never changes the game.
#include <string>

#include <glm/glm.hpp>

namespace ng {

class Engine;
class Scene;
class SceneObject;

class BotSenses {
  public:
    explicit BotSenses(Engine& engine) : engine_(engine) {}

    Scene& scene() const;
    // A player with a view is in the scene.
    bool present() const;
    glm::vec3 eye() const;
    glm::vec3 body() const;  // the middle of the player's body
    SceneObject& player() const;
    // The way the sideways walk axis moves the player (unit length, level).
    glm::vec3 sideways() const;
    // The way the view points (unit length), and the same as degrees: yaw about the up axis (0
    // looks along +z), pitch down positive.
    glm::vec3 viewForward() const;
    float yaw() const;
    float pitch() const;

    // The shown hover text, or empty when none shows.
    std::string hoverText() const;
    // The drop and throw hint shows while something is in the hand.
    bool holding() const;
    // The thing in the hand (the player sees it in front of the view); null when none.
    SceneObject* held() const;

    // The dialog box shows a line; the line as drawn so far (with its colour markup).
    bool dialogShown() const;
    std::string dialogLine() const;
    // The player may act: not blocked by a screen, a dialog or a focus move.
    bool playerFree() const;

    // The middle of the shown button labelled `label`, in window pixels; false when none shows.
    bool FindButton(const std::string& label, glm::vec2& centre) const;

    // A customer standing at the serving window, facing it: where their head is. False when
    // nobody stands there (walking up, or gone).
    bool CustomerAtWindow(glm::vec3& head) const;
    // How far the nearest customer stands from the window spot; a negative value when there is
    // no customer at all.
    float NearestCustomerDistance() const;

    // The first active object with this path, or with this name (a loose thing a hand can take
    // first, the nearest of them, so "Ketchup" is the bottle, not the sauce on a bun); null when
    // there is none.
    SceneObject* Find(const std::string& nameOrPath) const;
    // A loose thing (one a hand could take, other than the thing in hand) within `clearance` of
    // the line from `from` to `to`: what a player sees standing in the way of a throw. Null
    // when the way is clear.
    const SceneObject* ThingInTheWay(const glm::vec3& from, const glm::vec3& to, float clearance) const;
    // Part of `thing` called `part` shows (the sauce on a bun).
    bool Shows(const SceneObject& thing, const std::string& part) const;

  private:
    Engine& engine_;
};

// The yaw and pitch (as BotSenses counts them) that look from `eye` at `point`.
glm::vec2 AnglesToward(const glm::vec3& eye, const glm::vec3& point);
// `degrees` brought into -180..180.
float WrapDegrees(float degrees);

}  // namespace ng
