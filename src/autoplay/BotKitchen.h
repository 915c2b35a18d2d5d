#pragma once
// How the bot makes what a customer ordered, at the kiosk's real stations, as a player who has
// read the cookbook works: the meat goes on the grill first, the coffee is set brewing, the buns
// are laid out while both cook; then the coffee is closed and handed over, and each bun dish is
// finished with its cooked meat, toppings and sauces and handed over.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "autoplay/BotOrder.h"
#include "autoplay/BotStep.h"

namespace ng {

// Where the player stands to serve: behind the counter, facing the window.
constexpr glm::vec3 kInsideTheWindow{0.3f, 1.0f, 1.25f};

// Something is in the hand (the drop and throw hint shows).
bool Holding(const BotSenses& senses);

template <class Step, class... Args>
void Add(BotPlan& plan, Args&&... args) {
    plan.push_back(std::make_unique<Step>(std::forward<Args>(args)...));
}

// One thing from its box (named `shown` under the crosshair) into the hand.
void AddFromBox(BotPlan& plan, const std::string& box, const std::string& shown);

// One thing from its box, put down onto `spot` (`place`, in the log's words) from where the
// player stands at `standAt`.
void AddFromBoxOnto(BotPlan& plan, const std::string& box, const std::string& shown, const std::string& place,
                    glm::vec3 standAt, DropOntoStep::Spot spot);

// The steps that make `order` and hand each dish to the customer at the window. An order with a
// dish the kiosk cannot make here plans a step that says so and stops the run.
BotPlan MakeTheOrder(const std::vector<OrderedDish>& order);

}  // namespace ng
