#include "autoplay/BotKitchen.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace ng {
namespace {

// Where the player stands at each station: on the counter's inner side, facing it.
constexpr float kCounterSide = kInsideTheWindow.z;
constexpr glm::vec3 kAtTheGrill{-1.9f, 1.0f, kCounterSide};
constexpr glm::vec3 kAtTheBurgerStation{-0.8f, 1.0f, kCounterSide};
constexpr glm::vec3 kAtTheMakingStation{-0.3f, 1.0f, kCounterSide};
constexpr glm::vec3 kAtTheCoffeeMachine{1.95f, 1.0f, kCounterSide};
constexpr float kGrillSpacing = 0.25f;  // between two pieces of meat on the grill
constexpr float kMeatCooksSeconds = 70.0f;
constexpr float kAtHand = 1.5f;  // from the eye, on the station in front of the player

const char* const kBurgerStation = "Kitchen/BurgerStation/BunPos";
const char* const kGreenLight = "Kitchen/CoffeeMachine/GreenLight";

struct Sauce {
    bool OrderedDish::*wanted;
    const char* bottle;  // the bottle's name, and the sauce's on the bun
    const char* shown;   // the bottle's hover text
    glm::vec3 home;      // where the bottle stands on the counter, to be put back
};
// What goes on a burger from its box, as asked for.
struct Topping {
    bool OrderedDish::*wanted;
    const char* box;
    const char* shown;  // its hover text
};
const Topping kToppings[] = {{&OrderedDish::cheese, "CheeseBox", "奶酪"},
                             {&OrderedDish::lettuce, "LettuceBox", "生菜"}};

const Sauce kSauces[] = {{&OrderedDish::ketchup, "Ketchup", "番茄酱", {0.02f, 1.2f, 1.45f}},
                         {&OrderedDish::mustard, "Mustard", "芥末酱", {0.2f, 1.2f, 1.45f}}};

// The meat for dish `n` laid on the grill, remembered as "meat n".
void AddMeatOnTheGrill(BotPlan& plan, const OrderedDish& dish, int n) {
    const bool burger = dish.kind == OrderedDish::Kind::Burger;
    AddFromBox(plan, burger ? "PattyBox" : "SausageBox", burger ? "生的汉堡肉" : "生的热狗");
    Add<WalkStep>(plan, "walk to the grill", kAtTheGrill);
    Add<DropOntoStep>(plan, "lay it on the grill",
                      DropOntoStep::Spot{"Kitchen/Grill", glm::vec3(kGrillSpacing * float(n), 0.0f, 0.0f),
                                         0.12f, "meat " + std::to_string(n)});
}

// The cooked meat of dish `n` taken off the grill once its hover text reads cooked.
void AddCookedMeatInHand(BotPlan& plan, const OrderedDish& dish, int n) {
    const bool burger = dish.kind == OrderedDish::Kind::Burger;
    Add<WalkStep>(plan, "walk to the grill", kAtTheGrill);
    Add<TakeStep>(plan, "take the meat off the grill once cooked", "meat " + std::to_string(n),
                  burger ? "煮熟的汉堡肉" : "煮熟的热狗", kMeatCooksSeconds);
}

// A capsule in the slot and a cup under the spout, until the machine's light shows it pours.
void AddCoffeeBrewing(BotPlan& plan) {
    AddFromBoxOnto(plan, "CapsuleBox", "咖啡胶囊", "the coffee machine", kAtTheCoffeeMachine,
                   {"Kitchen/CoffeeMachine/CapsuleSlot", glm::vec3(0.0f), 0.04f, {}});
    AddFromBoxOnto(plan, "CupBox", "杯子", "the coffee machine", kAtTheCoffeeMachine,
                   {"Kitchen/CoffeeMachine/CupPos", glm::vec3(0.0f), 0.04f, {}});
    Add<WaitStep>(
        plan, "the machine to start pouring",
        [](const BotSenses& s) { return s.Find(kGreenLight) != nullptr; }, 5.0f);
}

// Once the light is out, the lid on and the coffee in hand.
void AddCoffeeInHand(BotPlan& plan) {
    Add<WalkStep>(plan, "walk to the coffee machine", kAtTheCoffeeMachine);
    Add<WaitStep>(
        plan, "the coffee to be poured", [](const BotSenses& s) { return s.Find(kGreenLight) == nullptr; },
        15.0f);
    AddFromBoxOnto(plan, "LidBox", "盖子", "the coffee machine", kAtTheCoffeeMachine,
                   {"Kitchen/CoffeeMachine/CupPos", glm::vec3(0.0f), 0.04f, {}});
    Add<LookStep>(plan, "look at the coffee", "Kitchen/CoffeeMachine/CupPos", "咖啡",
                  glm::vec3(0.0f, 0.05f, 0.0f), 5.0f);
    Add<PictureStep>(plan, "coffee");
    Add<PressStep>(plan, "take the coffee", Key::Q, Holding, "the coffee in hand");
}

// The bun a dish is built on, laid out: a burger bun on the burger station, or a burger bun and
// a hot-dog bun in the making station's first two places.
void AddBuns(BotPlan& plan, const OrderedDish& dish) {
    if (dish.kind == OrderedDish::Kind::Burger) {
        AddFromBoxOnto(plan, "BunBox", "面包", "the burger station", kAtTheBurgerStation,
                       {kBurgerStation, glm::vec3(0.0f), 0.06f, "bun"});
        return;
    }
    for (const char* box : {"BunBox", "HotdogBunBox"})
        AddFromBoxOnto(plan, box, "面包", "the making station", kAtTheMakingStation,
                       {"Kitchen/MakingStation", glm::vec3(0.0f), 0.06f, {}});
}

// The burger finished on its bun: the patty, the cheese and lettuce asked for, each sauce asked
// for squeezed on from its bottle (put back where it stood), then the burger in hand.
void AddBurgerInHand(BotPlan& plan, const OrderedDish& dish) {
    Add<WalkStep>(plan, "walk to the burger station", kAtTheBurgerStation);
    Add<DropOntoStep>(plan, "lay the patty on the bun", kBurgerStation, 0.06f);
    for (const Topping& topping : kToppings)
        if (dish.*topping.wanted)
            AddFromBoxOnto(plan, topping.box, topping.shown, "the burger", kAtTheBurgerStation,
                           {kBurgerStation, glm::vec3(0.0f), 0.06f, {}});
    Add<LookStep>(plan, "look at the burger", kBurgerStation, "");
    Add<PictureStep>(plan, "burger-station");
    for (const Sauce& sauce : kSauces) {
        if (!(dish.*sauce.wanted)) continue;
        const std::string bottle = sauce.bottle;
        Add<WalkStep>(plan, "walk to the " + bottle + " bottle", bottle);
        Add<LookStep>(plan, "look at the " + bottle + " bottle", bottle, sauce.shown,
                      glm::vec3(0.0f, 0.05f, 0.0f));
        Add<PressStep>(plan, "take the " + bottle + " bottle", Key::Q, Holding, "the bottle in hand");
        Add<WalkStep>(plan, "walk to the burger station", kAtTheBurgerStation);
        Add<SqueezeStep>(plan, "squeeze " + bottle + " onto the burger", "bun", bottle);
        Add<WalkStep>(plan, "carry the bottle back", glm::vec3(sauce.home.x, 1.0f, kCounterSide));
        Add<DropOntoStep>(plan, "put the bottle back", DropOntoStep::Spot{{}, sauce.home, 0.06f, {}});
    }
    Add<WalkStep>(plan, "walk to the burger station", kAtTheBurgerStation);
    Add<TakeStep>(plan, "take the burger", "bun", "汉堡", 5.0f);
}

// The hot dog: the sausage on the two buns; the station makes it.
void AddHotDogInHand(BotPlan& plan) {
    Add<WalkStep>(plan, "walk to the making station", kAtTheMakingStation);
    Add<DropOntoStep>(plan, "lay the sausage on the buns", "Kitchen/MakingStation/Slot2", 0.08f);
    Add<PictureStep>(plan, "making-station");
    // At hand: not one that fell short of a customer earlier.
    Add<WaitStep>(
        plan, "the hot dog to be made",
        [](const BotSenses& s) {
            const SceneObject* hotDog = s.Find("CompleteHotdog");
            return hotDog && glm::distance(hotDog->transform().position(), s.eye()) < kAtHand;
        },
        5.0f);
    Add<LookStep>(plan, "look at the hot dog", "CompleteHotdog", "热狗", glm::vec3(0.0f), 5.0f);
    Add<PressStep>(plan, "take the hot dog", Key::Q, Holding, "the hot dog in hand");
}

// `dish` carried to the window and handed over; made again from the start if the throw falls
// out of reach.
void AddHandOver(BotPlan& plan, const std::string& what, const OrderedDish& dish) {
    Add<WalkStep>(plan, "carry " + what + " to the serving window", kInsideTheWindow);
    Add<HandOverStep>(plan, "hand " + what + " to the customer", [dish] { return MakeTheOrder({dish}); });
}

// A step that stops the run: the order asks for something the bot does not know how to make.
class CannotMakeStep : public BotStep {
  public:
    explicit CannotMakeStep(const OrderedDish& dish) : BotStep("make " + DishName(dish), 1.0f) {}
    bool Update(BotContext&, bool) override { return Fail("the bot cannot make this order"); }
};

}  // namespace

bool Holding(const BotSenses& senses) {
    return senses.holding();
}

void AddFromBox(BotPlan& plan, const std::string& box, const std::string& shown) {
    Add<WalkStep>(plan, "walk to the " + box, "Kitchen/Boxes/" + box);
    // At the top of the box, over whatever stands in front of it on the counter.
    Add<LookStep>(plan, "look at the " + box, "Kitchen/Boxes/" + box, shown, glm::vec3(0.0f, 0.09f, 0.03f));
    Add<PressStep>(plan, "take " + shown, Key::Q, Holding, shown + " in hand");
}

void AddFromBoxOnto(BotPlan& plan, const std::string& box, const std::string& shown, const std::string& place,
                    glm::vec3 standAt, DropOntoStep::Spot spot) {
    AddFromBox(plan, box, shown);
    Add<WalkStep>(plan, "walk to " + place, standAt);
    Add<DropOntoStep>(plan, "put " + shown + " onto " + place, std::move(spot));
}

BotPlan MakeTheOrder(const std::vector<OrderedDish>& order) {
    using Kind = OrderedDish::Kind;
    BotPlan plan;
    // Each station holds one dish at a time, and a hot-dog bun with toppings is not in the cookbook.
    for (const OrderedDish& dish : order) {
        const auto alike = std::count_if(order.begin(), order.end(),
                                         [&](const OrderedDish& d) { return d.kind == dish.kind; });
        if (dish.kind == Kind::HotDogBun || (dish.kind != Kind::Coffee && alike > 1)) {
            Add<CannotMakeStep>(plan, dish);
            return plan;
        }
    }
    int meat = 0;
    for (const OrderedDish& dish : order)
        if (dish.kind != Kind::Coffee) AddMeatOnTheGrill(plan, dish, meat++);
    const auto coffees = std::count_if(order.begin(), order.end(),
                                       [](const OrderedDish& d) { return d.kind == Kind::Coffee; });
    if (coffees > 0) AddCoffeeBrewing(plan);
    for (const OrderedDish& dish : order)
        if (dish.kind != Kind::Coffee) AddBuns(plan, dish);
    // The machine brews one cup at a time: the first is handed over while the meat cooks.
    for (long cup = 0; cup < coffees; ++cup) {
        if (cup > 0) AddCoffeeBrewing(plan);
        AddCoffeeInHand(plan);
        AddHandOver(plan, "the coffee", OrderedDish{OrderedDish::Kind::Coffee});
    }
    meat = 0;
    for (const OrderedDish& dish : order) {
        if (dish.kind == Kind::Coffee) continue;
        AddCookedMeatInHand(plan, dish, meat++);
        if (dish.kind == Kind::Burger) {
            AddBurgerInHand(plan, dish);
            AddHandOver(plan, "the burger", dish);
        } else {
            AddHotDogInHand(plan);
            AddHandOver(plan, "the hot dog", dish);
        }
    }
    return plan;
}

}  // namespace ng
