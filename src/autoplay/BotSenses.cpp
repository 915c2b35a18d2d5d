/*
 * Answers the bot's questions about the running game by reading the player, UI, dialog and
 * customer controllers and by walking the scene tree. Nothing is cached, so a step that asks each
 * frame gets the state of that frame. The eye, body, view and angle queries use the player
 * unchecked, so they need present() to be true first; the hand, hover text, dialog and customer
 * queries check their controllers and answer empty, false or null without them. Angles are in
 * degrees and share one convention with AnglesToward, so the two can be subtracted.
 */
#include "autoplay/BotSenses.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "player/GrabObject.h"
#include "player/PlayerController.h"
#include "shift/Customer.h"
#include "shift/CustomersController.h"
#include "story/DialogController.h"
#include "ui/UIController.h"

namespace ng {

// Pitch is measured against the level distance, with y negated so that down is positive. From the
// origin to (1, -1, 0) gives yaw 90 and pitch 45.
glm::vec2 AnglesToward(const glm::vec3& eye, const glm::vec3& point) {
    const glm::vec3 d = point - eye;
    return {glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(-d.y, std::hypot(d.x, d.z)))};
}

// Takes off the nearest whole number of turns, so a turn goes the short way round: 350 becomes -10
// and 190 becomes -170.
float WrapDegrees(float degrees) {
    return std::remainder(degrees, 360.0f);
}

Scene& BotSenses::scene() const {
    return engine_.scene();
}

bool BotSenses::present() const {
    const PlayerController* player = PlayerController::instance.get();
    return player && player->mainCamera;
}

glm::vec3 BotSenses::eye() const {
    return PlayerController::instance->mainCamera->transform().position();
}

glm::vec3 BotSenses::body() const {
    return PlayerController::instance->transform().position();
}

SceneObject& BotSenses::player() const {
    return PlayerController::instance->object();
}

glm::vec3 BotSenses::sideways() const {
    const glm::vec3 side = PlayerController::instance->transform().TransformDirection({1, 0, 0});
    // Height is dropped before normalizing, so the result stays level and of unit length even if
    // the player's own axis is tilted.
    return glm::normalize(glm::vec3(side.x, 0.0f, side.z));
}

glm::vec3 BotSenses::viewForward() const {
    return PlayerController::instance->mainCamera->transform().forward();
}

float BotSenses::yaw() const {
    const glm::vec3 f = viewForward();
    return glm::degrees(std::atan2(f.x, f.z));
}

float BotSenses::pitch() const {
    const glm::vec3 f = viewForward();
    // Rounding can push a unit vector's y slightly past 1, where asin would return NaN and spoil
    // the aim; the clamp prevents that.
    return glm::degrees(std::asin(std::clamp(-f.y, -1.0f, 1.0f)));
}

std::string BotSenses::hoverText() const {
    const UIController* ui = UIController::instance.get();
    const Text* text = ui ? ui->interactableInfoText.get() : nullptr;
    // Text on a hidden label is ignored, so words left over from an earlier target don't count as
    // a hover.
    return text && text->object().activeInHierarchy() ? text->text : std::string();
}

bool BotSenses::holding() const {
    const UIController* ui = UIController::instance.get();
    const SceneObject* hint = ui ? ui->buttonsHint.get() : nullptr;
    return hint && hint->activeInHierarchy();
}

SceneObject* BotSenses::held() const {
    const PlayerController* player = PlayerController::instance.get();
    GrabObject* item = player ? player->currentGrabObj.get() : nullptr;
    return item ? &item->object() : nullptr;
}

bool BotSenses::dialogShown() const {
    const DialogController* dialog = DialogController::instance.get();
    const SceneObject* panel = dialog ? dialog->dialogPanel.get() : nullptr;
    return panel && panel->activeInHierarchy();
}

std::string BotSenses::dialogLine() const {
    const DialogController* dialog = DialogController::instance.get();
    const Text* line = dialog ? dialog->dialogTextNormal.get() : nullptr;
    // The text counts only while the panel shows, so a line left from a closed dialog reads as
    // empty.
    return line && dialogShown() ? line->text : std::string();
}

bool BotSenses::playerFree() const {
    return !PlayerController::blockGlobal;
}

bool BotSenses::FindButton(const std::string& label, glm::vec2& centre) const {
    for (SceneObject* root : engine_.scene().roots())
        for (const Button* button : root->GetComponentsInChildren<Button>()) {
            // The label is the first Text found under the button and must match exactly.
            const Text* text = button->object().GetComponentInChildren<Text>();
            const UiRect* rect = button->object().GetComponent<UiRect>();
            if (!text || !rect || text->text != label || !button->object().activeInHierarchy()) continue;
            // The rect holds a corner in x, y and a size in z, w: x 100 with width 40 gives a
            // centre at 120.
            const glm::vec4 r = rect->pixelRect();
            centre = {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
            return true;
        }
    return false;
}

namespace {

constexpr float kAtWindow = 0.5f;  // from the spot customers walk to

// Each customer in the scene with its distance from the window spot.
template <class Visit>
void ForEachCustomer(const Scene& scene, Visit visit) {
    const CustomersController* customers = CustomersController::instance.get();
    const SceneObject* window = customers ? customers->kioskPos.get() : nullptr;
    // Without a window spot no customer is visited, so the callers report nobody there.
    if (!window) return;
    const glm::vec3 spot = window->transform().position();
    for (SceneObject* root : scene.roots())
        for (const Customer* customer : root->GetComponentsInChildren<Customer>()) {
            const glm::vec3 at = customer->transform().position();
            // Measured on the floor plane; a difference in height doesn't count.
            visit(*customer, std::hypot(at.x - spot.x, at.z - spot.z));
        }
}

}  // namespace

bool BotSenses::CustomerAtWindow(glm::vec3& head) const {
    bool found = false;
    ForEachCustomer(engine_.scene(), [&](const Customer& customer, float distance) {
        const SceneObject* headPoint = customer.headRotate.get();
        // The first customer near enough wins. One without a head point is passed over, and `head`
        // stays untouched when none qualifies.
        if (found || !headPoint || distance > kAtWindow) return;
        head = headPoint->transform().position();
        found = true;
    });
    return found;
}

float BotSenses::NearestCustomerDistance() const {
    // A real distance is never negative, so -1 marks that no customer has been seen yet, and the
    // first one always replaces it.
    float nearest = -1.0f;
    ForEachCustomer(engine_.scene(), [&](const Customer&, float distance) {
        if (nearest < 0.0f || distance < nearest) nearest = distance;
    });
    return nearest;
}

SceneObject* BotSenses::Find(const std::string& nameOrPath) const {
    // A slash marks a path, which is looked up as it stands, with no search for the nearest.
    if (nameOrPath.find('/') != std::string::npos) {
        SceneObject* object = engine_.scene().Find(nameOrPath);
        return object && object->activeInHierarchy() ? object : nullptr;
    }
    // Of two alike (a hot dog just made, one thrown that fell short) the one at hand.
    SceneObject* found = nullptr;
    float nearest = 0.0f;
    // With no player view, nearness is measured from the world origin.
    const glm::vec3 eye = present() ? this->eye() : glm::vec3(0.0f);
    for (const SceneObject* root : engine_.scene().roots())
        root->VisitSubtree(false, [&](const SceneObject& o) {
            if (o.name() != nameOrPath || o.destroying() || !o.GetComponent<GrabObject>()) return true;
            const float distance = glm::distance(o.transform().position(), eye);
            if (!found || distance < nearest) {
                found = const_cast<SceneObject*>(&o);
                nearest = distance;
            }
            return true;
        });
    // Things that can't be grabbed, such as a fixed station, are found here by plain name.
    return found ? found : engine_.scene().Find(nameOrPath);
}

const SceneObject* BotSenses::ThingInTheWay(const glm::vec3& from, const glm::vec3& to,
                                            float clearance) const {
    const SceneObject* held = this->held();
    const glm::vec3 line = to - from;
    const float length2 = glm::dot(line, line);
    const SceneObject* found = nullptr;
    for (const SceneObject* root : engine_.scene().roots()) {
        root->VisitSubtree(false, [&](const SceneObject& o) {
            // The thing in hand, and the parts it is made of, fly with it.
            if (held && (&o == held || o.transform().IsChildOf(held->transform()))) return true;
            if (o.destroying() || !o.GetComponent<GrabObject>()) return true;
            const glm::vec3 at = o.transform().position();
            // Behind the hand or past the end of the line, it is not on the way.
            const float along = length2 > 0.0f ? glm::dot(at - from, line) / length2 : 0.0f;
            // `along` is the fraction of the line at the point closest to the thing. For a line
            // from (0, 0, 0) to (0, 0, 2) and a thing at (0.1, 0, 1) it is 2 / 4 = 0.5, and the
            // thing is 0.1 off the line. A line of no length gives 0, so nothing is in its way.
            if (along > 0.0f && along < 1.0f && glm::distance(at, from + line * along) < clearance)
                found = &o;
            return found == nullptr;
        });
        // The visitor's false ends the walk of one root only; this ends the search over the rest.
        // The result is the first thing met, not necessarily the nearest.
        if (found) break;
    }
    return found;
}

bool BotSenses::Shows(const SceneObject& thing, const std::string& part) const {
    bool shown = false;
    thing.VisitSubtree(false, [&](const SceneObject& o) {
        // Each visit overwrites `shown`, so the walk has to stop at the match or the next object
        // would clear it.
        shown = o.name() == part;
        return !shown;
    });
    return shown;
}

}  // namespace ng
