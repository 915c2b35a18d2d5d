#include "autoplay/BotPlan.h"

namespace ng {
namespace {

// Where the player stands to serve: behind the counter, facing the window.
constexpr glm::vec3 kInsideTheWindow{0.3f, 1.0f, 1.25f};

bool Holding(const BotSenses& senses) {
    return senses.holding();
}
bool HandEmpty(const BotSenses& senses) {
    return !senses.holding();
}

template <class Step, class... Args>
void Add(BotPlan& plan, Args&&... args) {
    plan.push_back(std::make_unique<Step>(std::forward<Args>(args)...));
}

bool DialogShown(const BotSenses& senses) {
    return senses.dialogShown();
}

bool MainMenuShown(const BotSenses& senses) {
    glm::vec2 ignored;
    return senses.FindButton("新游戏", ignored);
}
bool MainMenuGone(const BotSenses& senses) {
    return !MainMenuShown(senses);
}
bool NightBegun(const BotSenses& senses) {
    return senses.present() && senses.playerFree();
}

bool NobodyAtTheWindow(const BotSenses& senses) {
    glm::vec3 ignored;
    return !senses.CustomerAtWindow(ignored);
}

// One thing from its box (named `shown` under the crosshair), put down onto `target` from where
// the player stands at `standAt`.
void AddFromBoxOnto(BotPlan& plan, const std::string& box, const std::string& shown, glm::vec3 standAt,
                    const std::string& target, float within) {
    Add<WalkStep>(plan, "walk to the " + box, "Kitchen/Boxes/" + box);
    Add<LookStep>(plan, "look at the " + box, "Kitchen/Boxes/" + box, shown);
    Add<PressStep>(plan, "take " + shown, Key::Q, Holding, shown + " in hand");
    Add<WalkStep>(plan, "walk to " + target, standAt);
    Add<DropOntoStep>(plan, "put " + shown + " onto " + target, target, within);
}

// A bun from its box, put into the making station's next place.
void AddBunOntoTheMakingStation(BotPlan& plan, const std::string& box) {
    AddFromBoxOnto(plan, box, "面包", glm::vec3(-0.3f, 1.0f, 1.25f), "Kitchen/MakingStation", 0.06f);
}

// The customer at the window says what they want; the bot listens and takes the order.
void AddTakeTheOrder(BotPlan& plan, const std::string& picture) {
    Add<WalkStep>(plan, "go to the serving window", kInsideTheWindow);
    Add<LookAtCustomerStep>(plan, "wait for the next customer", 60.0f);
    Add<PictureStep>(plan, picture + "-at-the-window");
    Add<PressStep>(plan, "talk to the customer", Key::Q, DialogShown, "the customer to speak");
    Add<PauseStep>(plan, "read the first line", 0.6f);
    Add<PictureStep>(plan, picture + "-order");
    Add<ListenStep>(plan, "listen to the order");
    Add<TakeOrderStep>(plan, "take the order");
}

// The thing in hand thrown to the customer at the window; their answer heard out.
void AddHandOver(BotPlan& plan, const std::string& what) {
    Add<WalkStep>(plan, "carry " + what + " to the serving window", kInsideTheWindow);
    Add<LookAtCustomerStep>(plan, "look at the customer", 10.0f, /*untilTalk=*/false);
    Add<PressStep>(plan, "throw " + what + " to the customer", Key::Q, DialogShown, "the customer to answer");
    Add<ListenStep>(plan, "listen to the answer");
}

}  // namespace

void AddNewGame(BotPlan& plan) {
    Add<WaitStep>(plan, "the main menu", MainMenuShown, 10.0f);
    Add<PauseStep>(plan, "let it fade in", 2.0f);
    Add<PictureStep>(plan, "main-menu");
    Add<ClickStep>(plan, "start a new game", "新游戏", MainMenuGone);
    Add<WaitStep>(plan, "the night to begin", NightBegun, 20.0f);
    Add<PictureStep>(plan, "first-night");
}

BotPlan GamePlan() {
    BotPlan plan;
    AddNewGame(plan);
    Add<WalkStep>(plan, "walk to the phone", "Phone");
    Add<LookStep>(plan, "look at the phone until it rings", "Phone", "回答", glm::vec3(0.0f), 20.0f);
    Add<PressStep>(plan, "answer the phone", Key::Q, DialogShown, "the call to begin");
    Add<PauseStep>(plan, "read the first line", 0.6f);
    Add<PictureStep>(plan, "phone-call");
    Add<ListenStep>(plan, "listen to the call");
    Add<WalkStep>(plan, "go to the serving window", kInsideTheWindow);
    Add<LookAtCustomerStep>(plan, "wait for the first customer", 60.0f);
    Add<PictureStep>(plan, "first-customer");
    Add<PressStep>(plan, "talk to the customer", Key::Q, DialogShown, "the customer to speak");
    Add<PauseStep>(plan, "read the first line", 0.6f);
    Add<PictureStep>(plan, "first-order");
    Add<ListenStep>(plan, "listen to the order");
    Add<TakeOrderStep>(plan, "take the order");
    // A wrong item first, as a new player might hand one: a cup draws the customer's complaint.
    Add<WalkStep>(plan, "fetch a cup from the shelves", "ShelfCup2");
    Add<LookStep>(plan, "look at a cup", "ShelfCup2", "杯子");
    Add<PressStep>(plan, "take the cup", Key::Q, Holding, "the cup in hand");
    Add<WalkStep>(plan, "back to the serving window", kInsideTheWindow);
    Add<LookAtCustomerStep>(plan, "look at the customer", 10.0f, /*untilTalk=*/false);
    Add<PressStep>(plan, "throw the cup to the customer", Key::Q, DialogShown, "the customer to complain");
    Add<PauseStep>(plan, "read the complaint", 0.6f);
    Add<PictureStep>(plan, "complaint");
    Add<ListenStep>(plan, "listen to the complaint");
    // The electric box the last night ends at, on the wall by the door.
    Add<WalkStep>(plan, "walk to the electric box", "ElectricBox");
    Add<LookStep>(plan, "look at the electric box", "ElectricBox", "打开");
    Add<PictureStep>(plan, "electric-box");
    // The hot dog, as the cookbook has it: a sausage cooked on the grill, then the making station
    // with a bun in each of its first two places and the sausage on top.
    AddBunOntoTheMakingStation(plan, "BunBox");
    AddBunOntoTheMakingStation(plan, "HotdogBunBox");
    Add<WalkStep>(plan, "walk to the boxes", glm::vec3(-0.66f, 1.0f, 1.25f));
    Add<LookStep>(plan, "look at the sausage box", "SausageBox", "生的热狗");
    Add<PressStep>(plan, "take a sausage", Key::Q, Holding, "a sausage in hand");
    Add<WalkStep>(plan, "walk to the grill", glm::vec3(-1.9f, 1.0f, 1.25f));
    Add<DropOntoStep>(plan, "lay it on the grill", "Grill", 0.12f);
    Add<PauseStep>(plan, "let it sizzle", 2.0f);
    Add<PictureStep>(plan, "grill");
    Add<TakeBackStep>(plan, "take it off the grill once cooked", "煮熟的热狗", 60.0f);
    Add<WalkStep>(plan, "walk to the making station", glm::vec3(-0.3f, 1.0f, 1.25f));
    Add<DropOntoStep>(plan, "lay the sausage on the buns", "Kitchen/MakingStation/Slot2", 0.08f);
    Add<PictureStep>(plan, "making-station");
    Add<WaitStep>(
        plan, "the hot dog to be made",
        [](const BotSenses& s) { return s.Find("CompleteHotdog") != nullptr; }, 5.0f);
    Add<LookStep>(plan, "look at the hot dog", "CompleteHotdog", "热狗", glm::vec3(0.0f), 5.0f);
    Add<PressStep>(plan, "take the hot dog", Key::Q, Holding, "the hot dog in hand");
    Add<WalkStep>(plan, "carry it to the serving window", kInsideTheWindow);
    Add<LookAtCustomerStep>(plan, "look at the customer", 10.0f, /*untilTalk=*/false);
    Add<PressStep>(plan, "throw the hot dog to the customer", Key::Q, DialogShown, "the customer to answer");
    Add<ListenStep>(plan, "listen to the thanks");
    Add<WaitStep>(plan, "the customer to leave", NobodyAtTheWindow, 10.0f);
    Add<PictureStep>(plan, "served");
    // The second customer, 雨衣女人, wants a coffee: a capsule in the slot, a cup under the spout,
    // the brew, the lid.
    AddTakeTheOrder(plan, "second-customer");
    const glm::vec3 atTheMachine{1.95f, 1.0f, 1.2f};
    AddFromBoxOnto(plan, "CapsuleBox", "咖啡胶囊", atTheMachine, "Kitchen/CoffeeMachine/CapsuleSlot", 0.04f);
    AddFromBoxOnto(plan, "CupBox", "杯子", atTheMachine, "Kitchen/CoffeeMachine/CupPos", 0.04f);
    Add<PauseStep>(plan, "let the coffee pour", 12.0f);
    Add<PictureStep>(plan, "coffee");
    AddFromBoxOnto(plan, "LidBox", "盖子", atTheMachine, "Kitchen/CoffeeMachine/CupPos", 0.04f);
    Add<LookStep>(plan, "look at the coffee", "Kitchen/CoffeeMachine/CupPos", "咖啡",
                  glm::vec3(0.0f, 0.05f, 0.0f), 5.0f);
    Add<PressStep>(plan, "take the coffee", Key::Q, Holding, "the coffee in hand");
    AddHandOver(plan, "the coffee");
    Add<PictureStep>(plan, "second-served");
    return plan;
}

BotPlan KioskPlan() {
    BotPlan plan;
    AddNewGame(plan);
    Add<WalkStep>(plan, "walk to the shelves", "Kiosk/Items/ShelfCup2");
    Add<LookStep>(plan, "look at a cup", "Kiosk/Items/ShelfCup2", "杯子");
    Add<PressStep>(plan, "take the cup", Key::Q, Holding, "the cup in hand");
    Add<WalkStep>(plan, "carry it to the serving window", kInsideTheWindow);
    Add<LookStep>(plan, "look out onto the forecourt", glm::vec3(0.3f, 1.8f, 5.0f));
    Add<PressStep>(plan, "throw the cup out of the window", Key::Q, HandEmpty, "the hand to be empty");
    Add<PictureStep>(plan, "throw");
    Add<PauseStep>(plan, "watch it land", 1.5f);
    return plan;
}

}  // namespace ng
